// The attack-mode rules the web clock runs on web time: the crown growth of the generated
// leaderboard and the raids suffered while away, played out and kept for the raids panel
// in the same save as the stamp.
#include <algorithm>
#include <cmath>

#include "attack/lobby/attack_mode_button.h"
#include "attack/lobby/attack_mode_tem.h"
#include "attack/raids/raid_outcome.h"
#include "journey/daily_rewards/daily_master.h"
#include "runtime/core/world.h"
#include "runtime/services/platform.h"
#include "state/controller.h"
#include "tower/hud/gold_draw.h"

namespace {

rt::Random& rng() { return *rt::world().platform().random; }

constexpr double maxGrowthMinutes = 20;
constexpr double maxAwayMinutes = 400;

}  // namespace

int opponentCrownRate(double place) {
  if (place == 20) return rng().uniform(0, 1) < 1.0 / 6 ? 1 : 0;
  if (place == 1) return rng().roundedRandom(32, 44);
  if (place < 5) return rng().roundedRandom(21, 27);
  if (place >= 10) return rng().roundedRandom(2, 3);
  return rng().roundedRandom(4, 9);
}

int awayRaidCount(double minutesAway, int period) {
  if (!(minutesAway > 0) || period <= 0) return 0;
  return static_cast<int>(std::min(minutesAway, maxAwayMinutes) / period);
}

void DailyMaster::PvPLeaderboardGrowth() {
  Controller& c = Co();
  rt::World& w = rt::world();
  const rt::DateTimeValue stamp = c.ScalePvPLeaderboardLastDate;
  // Web time only moves forward, so a stamp later than it is damaged or came from a bad
  // answer of an older game; it is stamped anew without growth, or it would stop the
  // growth until its date.
  if (!std::isfinite(stamp) || stamp > CurDateTime) {
    w.forEach<AttackModeButton>([](AttackModeButton& b) { b.rerankPvPLeaderboard(); });
    return;
  }
  double m = rt::minuteSpan(stamp, CurDateTime);
  if (m >= maxGrowthMinutes) m = maxGrowthMinutes;
  m = rt::roundNearest(m);
  if (!(m >= 1)) return;  // the stamp stays, so the minutes add up
  const double place = c.PvpLeaderboardActualRanking[0];
  const int last = std::clamp(wholeField(c.TotalPvPNames), 0, lastLeaderboardRow);
  for (int i = 1; i <= last; ++i) c.PvPLeaderboardCrowns[i] += opponentCrownRate(place) * m;
  w.forEach<AttackModeButton>([](AttackModeButton& b) { b.rerankPvPLeaderboard(); });
  w.forEach<AttackModeTem>([](AttackModeTem& panel) { panel.rebuildLeaderboardPlates(); });
}

void DailyMaster::AwayRaidCheck() {
  Controller& c = Co();
  rt::Platform& p = rt::world().platform();
  const rt::DateTimeValue thisMinute =
      rt::makeDateTime(world_year, world_month, world_day, world_hour, world_minute, 0);
  bool raided = false;
  if (GotAttackedCheck == 1 && c.TotalBattlesPlayed >= 2) {
    const int period = p.osKind == rt::osWindows ? 3 : p.random->roundedRandom(18, 30);
    const int raids = awayRaidCount(rt::minuteSpan(c.TotalSaveDate, thisMinute), period);
    GoldDraw* hud = rt::world().first<GoldDraw>();
    if (hud) hud->GotAttacked_TotalAttackers += raids;
    if (raids >= 1 && c.TestMode == 1) p.dialogs->messageBox("Attack Confirmed");
    if (raids >= 1 && c.ActiveShield == 0) {
      // The shown raids are played out now, not when the panel shows them: the stamp below,
      // their losses and the rows the panel shows go into one save, so neither closing the
      // game nor a restart of the scene before the panel opens can keep one without the others.
      raided = playOutRaidsToShow(raids) > 0;
      if (hud) hud->armRaidsPanel();
    }
  }
  GotAttackedCheck = 0;
  c.TotalSaveDate = thisMinute;
  if (raided) {
    c.Saving();
  } else {
    c.writeKeysNow({c.TotalSaveDate});
  }
}
