// The battle's stars, its end and victory rules, the booking of its result and its panel.
#include <algorithm>

#include "attack/battle/battle_booking.h"
#include "attack/battle/ending_screen_result.h"
#include "attack/battle/enemy_vegas.h"
#include "attack/battle/hammer.h"
#include "attack/electric/electric_upgrade_kind.h"
#include "presentation/art_suk.h"
#include "runtime/core/world.h"
#include "state/controller.h"

namespace {

// The pointer to member lets one loop test and clear a different flag of the battle for each star.
struct StarStep {
  double damage;
  int EnemyVegas::*burstFlag;
  double burstX;
};
// Must stay in rising order of damage, because updateBattleStars stops at the first step not
// reached.
constexpr StarStep starSteps[] = {
    {0.5, &EnemyVegas::BattleStar1FX, 547},
    {0.75, &EnemyVegas::BattleStar2FX, 607},
    {1, &EnemyVegas::BattleStar3FX, 667},
};
constexpr double burstY = 247;
constexpr int starTrash = 5;
// Both are counted from the end of the battle, so the panel opens 15 frames after the display is
// hidden.
constexpr int hideHudFrames = 75, resultFrames = 90;

}  // namespace

// Stars only ever rise. At a damage of 0.8 the first two steps pass and the third stops the loop,
// giving two stars. Each burst flag is cleared as its effect is emitted, so a later call does not
// repeat it.
void EnemyVegas::updateBattleStars() {
  const double d = damage();
  const ArtSUK& a = Art();
  for (int k = 0; k < 3; ++k) {
    const StarStep& s = starSteps[k];
    if (d < s.damage) break;
    BattleStars = std::max(BattleStars, k + 1);
    if (this->*s.burstFlag != 1) continue;
    this->*s.burstFlag = 0;
    emitParticles(a.SnameM30, s.burstX, burstY, a.BattleStarTriggerFXP);
    emitParticles(a.SnameM31, s.burstX, burstY, a.AttackStarTrashFXP, starTrash);
  }
}

void EnemyVegas::checkBattleEnd() {
  updateBattleStars();
  bool ended = false;
  // Too little power for one more strike ends the battle, and it is then won only with a star or
  // more.
  if (Co().ElectricPower < LightningStrikeCost) {
    ended = true;
    if (BattleStars >= oneBattleStar) Victory = 1;
  }
  // Checked apart from the power, so a last strike that both empties the bar and fells the tower
  // still wins.
  if (TotalHealth <= 0) {
    ended = true;
    Victory = 1;
  }
  // Later calls may still update the stars, but they must not book again or mark a battle as
  // pending after its booking cleared the mark.
  if (booked_) return;
  if (!ended) {
    markPendingBattle(Co(), {Victory, BattleStars, CrownsGet, CrownsLose});
    return;
  }
  bookBattleResult();
  rt::world().forEach<Hammer>([](Hammer& h) { h.visible = false; });
  State = Focus::Busy;
  arm(hideBattleHud, hideHudFrames);
  arm(openResultPanel, resultFrames);
}

// Booked with the strike that ended the battle; the panel only shows it.
void EnemyVegas::bookBattleResult() {
  booked_ = true;
  bookBattleOutcome(Co(), {Victory, BattleStars, CrownsGet, CrownsLose}, true);
}

void EnemyVegas::openResult() {
  rt::world().create<EndingScreenResult>(0, 0, EndingScreenResult::panelDepth)->Victory = Victory;
}
