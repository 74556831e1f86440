// The battle's stars, its end and victory rules, and the booking of its result.
#include <algorithm>

#include "attack/crown_rank.h"
#include "attack/electric/electric_upgrade_kind.h"
#include "attack/ending_screen_result.h"
#include "attack/enemy_vegas.h"
#include "attack/hammer.h"
#include "presentation/art_suk.h"
#include "runtime/core/world.h"
#include "state/controller.h"

namespace {

struct StarStep {
  double damage;
  int EnemyVegas::*burstFlag;
  double burstX;
};
// The thresholds must rise, because the star loop stops at the first one not reached.
constexpr StarStep starSteps[] = {
    {0.5, &EnemyVegas::BattleStar1FX, 547},
    {0.75, &EnemyVegas::BattleStar2FX, 607},
    {1, &EnemyVegas::BattleStar3FX, 667},
};
constexpr double burstY = 247;
constexpr int starTrash = 5;
constexpr int hideHudFrames = 75, bookFrames = 90;
constexpr double winPower = 80, lossPower = 95;
constexpr int seasonOpensAfterWins = 2, seasonLastTier = 15;

}  // namespace

void EnemyVegas::updateBattleStars() {
  const double d = damage();
  const ArtSUK& a = Art();
  for (int k = 0; k < 3; ++k) {
    const StarStep& s = starSteps[k];
    if (d < s.damage) break;
    BattleStars = std::max(BattleStars, k + 1);
    // A flag is spent on its burst, so repeated calls stay quiet. A jump from 0.4 to 0.8 passes
    // two steps and fires both bursts in one call.
    if (this->*s.burstFlag != 1) continue;
    this->*s.burstFlag = 0;
    emitParticles(a.SnameM30, s.burstX, burstY, a.BattleStarTriggerFXP);
    emitParticles(a.SnameM31, s.burstX, burstY, a.AttackStarTrashFXP, starTrash);
  }
}

void EnemyVegas::checkBattleEnd() {
  // Stars come first, because the out-of-power rule below reads BattleStars.
  updateBattleStars();
  bool ended = false;
  // Exactly 25 still pays for a strike; 24.9 ends the battle, won if the stars reach
  // oneBattleStar.
  if (Co().ElectricPower < LightningStrikeCost) {
    ended = true;
    if (BattleStars >= oneBattleStar) Victory = 1;
  }
  if (TotalHealth <= 0) {
    ended = true;
    Victory = 1;
  }
  // While the booking is pending, a further call does not restart the timers, though it can still
  // turn Victory to 1 above.
  if (!ended || armed(bookBattleResult)) return;
  rt::world().forEach<Hammer>([](Hammer& h) { h.visible = false; });
  State = Focus::Busy;
  arm(hideBattleHud, hideHudFrames);
  arm(bookBattleResult, bookFrames);
}

// The wins counter does not hold this battle yet: it is the result panel's to count.
void EnemyVegas::bookResult() {
  Controller& c = Co();
  if (Victory == 1) {
    c.EnemyPowerMultiplier += winPower;
    applyCrownChange(CrownsGet);
    // Opening the season before the star check lets this same win earn its stars. With the counter
    // still at 2, that is the third win.
    if (c.TotalBattlesWon >= seasonOpensAfterWins) c.SeasonPassOn = 1;
    if (c.SeasonPassOn == 1 && c.RewardTiersUnlocked < seasonLastTier) {
      c.SeasonStars += BattleStars;
      c.TotalSeasonStars += BattleStars;
      c.StarFXCarry += BattleStars;
    }
  } else {
    c.EnemyPowerMultiplier -= lossPower;
    applyCrownChange(-CrownsLose);
  }
  // A loss at 50 would give -45, so the value is held at 0.
  c.EnemyPowerMultiplier = std::max(c.EnemyPowerMultiplier, 0.0);
  // Victory is set after create, since the panel's onCreate resets it to 0.
  rt::world().create<EndingScreenResult>(0, 0, EndingScreenResult::panelDepth)->Victory = Victory;
  c.ElectricityFeelShow = 1;
  c.Saving();
}
