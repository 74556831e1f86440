/*
 * Applies a battle's result to the controller: the stakes first, then the counters, and last the
 * pending mark is cleared. A battle that ends in play comes straight to bookBattleOutcome. One
 * that was interrupted left its stars and stakes in the Pending fields, from which
 * bookPendingBattle rebuilds an outcome and sends it down the same path. The stakes must come
 * before the counters, because the season test reads the number of wins before this one.
 */
#include "attack/battle/battle_booking.h"

#include <algorithm>

#include "attack/leaderboard/crown_rank.h"
#include "state/controller.h"
#include "state/field_table.h"
#include "state/telemetry.h"

namespace {

// A loss takes more than a win gives, so the difficulty climbs only when more than 95 / 175, about
// 54%, of battles are won.
constexpr double winPower = 80, lossPower = 95;
constexpr int seasonOpensAfterWins = 2, seasonLastTier = 15;

void bookStake(Controller& c, const BattleOutcome& o, bool starsFlyHome) {
  if (o.Victory == 1) {
    c.EnemyPowerMultiplier += winPower;
    applyCrownChange(c, o.CrownsGet);
    // The wins counter does not hold this battle yet: the third win opens the season and
    // its stars count already.
    if (c.TotalBattlesWon >= seasonOpensAfterWins) c.SeasonPassOn = 1;
    // Once the last tier is unlocked, further wins add no stars.
    if (c.SeasonPassOn == 1 && c.RewardTiersUnlocked < seasonLastTier) {
      c.SeasonStars += o.BattleStars;
      c.TotalSeasonStars += o.BattleStars;
      if (starsFlyHome) c.StarFXCarry += o.BattleStars;
    }
  } else {
    c.EnemyPowerMultiplier -= lossPower;
    applyCrownChange(c, -o.CrownsLose);
  }
  // Keeps the difficulty in range at both ends: a loss at 50 would give -45 and is held at 0.
  c.EnemyPowerMultiplier = std::clamp(c.EnemyPowerMultiplier, 0.0, farCeiling);
}

void countBattle(Controller& c, int victory) {
  c.TotalBattlesPlayed += 1;
  scr_BattlePath(c.TotalBattlesPlayed);
  scr_fireStoreSend("Total Battles Played", c.TotalBattlesPlayed);
  if (victory == 1) {
    c.TotalBattlesWon += 1;
    scr_walkPath("Battle Won");
    scr_fireStoreSend("Total Battles Won", c.TotalBattlesWon);
  } else {
    c.TotalBattlesLost += 1;
    scr_walkPath("Battle Lost");
    scr_fireStoreSend("Total Battles Lost", c.TotalBattlesLost);
  }
  // The first battle ends the tutorial whether it was won or lost.
  if (c.TutorialAttack == 1) {
    c.TutorialAttack = 0;
    scr_walkPath("1st Battle Ended");
    scr_fireStoreSend("Tutorial Battle Ended", "");
  }
}

}  // namespace

void bookBattleOutcome(Controller& c, const BattleOutcome& o, bool starsFlyHome) {
  bookStake(c, o, starsFlyHome);
  c.ElectricityFeelShow = 1;
  countBattle(c, o.Victory);
  // Left set, this would make the next start book the same battle a second time.
  c.PendingBattle = 0;
}

void markPendingBattle(Controller& c, const BattleOutcome& soFar) {
  c.PendingBattle = 1;
  c.PendingBattleStars = soFar.BattleStars;
  c.PendingCrownsGet = soFar.CrownsGet;
  c.PendingCrownsLose = soFar.CrownsLose;
}

void bookPendingBattle(Controller& c) {
  if (c.PendingBattle != 1) return;
  BattleOutcome o;
  // The end rule: half the damage or more, one star, wins.
  o.Victory = c.PendingBattleStars >= 1 ? 1 : 0;
  // The stored count is a double, so it is capped at 3 and cut to a whole number; a lost battle
  // carries no stars.
  o.BattleStars = o.Victory == 1 ? int(std::min(c.PendingBattleStars, 3.0)) : 0;
  o.CrownsGet = crownsAtStake(c.PendingCrownsGet);
  o.CrownsLose = crownsAtStake(c.PendingCrownsLose);
  bookBattleOutcome(c, o, false);
  c.BattleCountedToast = 1;
}
