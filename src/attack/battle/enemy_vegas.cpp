// The battle controller's opening and its clocks: focus, the crowns at stake, the floors'
// hit points, the battle's objects, the opponent's name and badge, the first battle's
// tutorial, the super-sale countdown, the trailing electricity bar and the breathing frame.
#include "attack/battle/enemy_vegas.h"

#include <algorithm>

#include "attack/battle/end_attack_button.h"
#include "attack/battle/hammer.h"
#include "attack/battle/invis_enemy_floor_button.h"
#include "attack/battle/trailing_bar.h"
#include "attack/leaderboard/crown_rank.h"
#include "attack/leaderboard/player_names.h"
#include "attack/opponent/enemy_tower_controll.h"
#include "attack/opponent/fake_upgrade_button.h"
#include "journey/tutorials/in_attack_tutorial.h"
#include "presentation/screen_shake.h"
#include "runtime/core/world.h"
#include "shop/sales/super_sale.h"
#include "state/controller.h"
#include "tower/common/chance.h"

namespace {

constexpr int badgeRank = 1;  // "Bronze I", the badge an opponent shows when its draw has none
constexpr double badgeCrownsSpread = 30;
constexpr int hitPointsFrames = 2, tutorialFrames = 60, firstBreathFrames = 5, breathFrames = 2;
constexpr double wobbleStep = 0.001, wobbleHigh = 1.01, wobbleLow = 0.99;

}  // namespace

void EnemyVegas::onCreate() {
  depth = -32;
  State = Focus::Busy;
  BattleEnded = 0;
  BattleStarted = 0;
  if (Co().InAttackTutorialVar == 1)
    arm(showInAttackTutorial, tutorialFrames);
  else
    State = Focus::Wait;
  rollCrownsAtStake();
  provisionalHitPoints();
  spawnBattleObjects();
  EnemyName = "Name";
  drawOpponentName();
  Victory = 0;
  BattleStars = noBattleStar;
  BattleStar1FX = BattleStar2FX = BattleStar3FX = 1;
  MaxElectricity = ElectricPowerDelay = Co().ElectricPower;
  ElectricDelaySpeed = trailingRestSpeed;
  WobbleSize = 1;
  WobblePhase = 1;
  arm(breatheBattleFrame, firstBreathFrames);
  RankSpr = crownRank(badgeRank).badge;
  pickOpponentBadge();
  arm(tickBattleSuperSale, secondFrames);
}

int EnemyVegas::floors() const {
  const EnemyTowerControll* hotel = rt::world().first<EnemyTowerControll>();
  return hotel ? std::clamp(hotel->totalFloors, 0, slots - 1) : 0;
}

// A strong opponent is worth a single crown to beat, never less: a win never costs crowns.
void EnemyVegas::rollCrownsAtStake() {
  const double power = Co().EnemyPowerMultiplier;
  CrownsGet = crownsAtStake(rt::roundNearest(tower::uniform(17, 25) - power / 220));
  CrownsLose = crownsAtStake(rt::roundNearest(tower::uniform(6, 11) + power / 90));
}

// Provisional until the roll two frames in; the health of 1 keeps the damage at 0 meanwhile.
void EnemyVegas::provisionalHitPoints() {
  for (int i = 0; i <= floors(); ++i) maxHp[i] = curHp[i] = tower::framesBetween(70, 110);
  TotalHealth = MaxHealth = 1;
  arm(rollFloorHitPoints, hitPointsFrames);
}

void EnemyVegas::rollHitPoints() {
  const double power = Co().EnemyPowerMultiplier;
  TotalHealth = 0;
  for (int i = 0; i <= floors(); ++i) {
    double hp = rt::roundNearest(tower::uniform(60, 70));
    if (power > 0) hp = rt::roundNearest(hp * power * tower::uniform(0.0035, 0.0075));
    maxHp[i] = curHp[i] = int(hp);
    TotalHealth += curHp[i];
  }
  MaxHealth = TotalHealth;
  rt::world().forEach<InvisEnemyFloorButton>([](InvisEnemyFloorButton& b) { b.resetFloorHpBar(); });
}

void EnemyVegas::spawnBattleObjects() {
  rt::World& w = rt::world();
  w.create<harlemShake>(0, 0, 0);
  if (Co().TutorialAttack != 1) w.create<EndAttackButton>(0, 0, 0);
  for (int i = 0; i <= floors(); ++i) {
    w.create<InvisEnemyFloorButton>(0, 0, 0)->idd = i;
    w.create<fakeUpgradeButton>(0, 0, 0)->idd = i;
  }
  w.create<Hammer>(Hammer::restX, Hammer::startY, 0);
}

void EnemyVegas::drawOpponentName() {
  EnemyName = ::drawOpponentName();
  if (Co().TutorialAttack == 1) EnemyName = "Tutorial Bot";
}

// A badge near the player's own crowns; a draw outside the ranked table keeps Bronze I.
void EnemyVegas::pickOpponentBadge() {
  const double mine = Co().myActualCrowns;
  double crowns = rt::roundNearest(tower::uniform(mine - badgeCrownsSpread, mine + badgeCrownsSpread));
  if (crowns < 0) crowns = 1;
  const double rank = rt::roundNearest(crowns / 100);
  if (rank >= 1 && rank <= lastCrownRank) RankSpr = crownRank(int(rank)).badge;
}

void EnemyVegas::onTimer(int slot) {
  switch (slot) {
    case rollFloorHitPoints: rollHitPoints(); break;
    case openResultPanel: openResult(); break;
    case showInAttackTutorial: openTutorialBox(); break;
    case hideBattleHud: BattleEnded = 1; break;
    case tickBattleSuperSale: countSuperSale(); break;
    case drainElectricBar: drainBar(); break;
    case breatheBattleFrame: breathe(); break;
  }
}

// The key is written at once: a battle that is left early must not show the box again.
void EnemyVegas::openTutorialBox() {
  Controller& c = Co();
  if (c.InAttackTutorialVar != 1) return;
  c.InAttackTutorialVar = 0;
  c.writeInAttackTutorial();
  // The battle stays held until the box has been read; its end hands the battle its taps.
  rt::world().create<InAttackTutorial>(0, 0, InAttackTutorial::place.depth);
}

// The play screen's own sale clock does not run here.
void EnemyVegas::countSuperSale() {
  countSuperSaleSecond();
  arm(tickBattleSuperSale, secondFrames);
}

void EnemyVegas::drainBar() {
  if (drainTrailing(ElectricPowerDelay, ElectricDelaySpeed, Co().ElectricPower))
    arm(drainElectricBar, trailingStepFrames);
}

void EnemyVegas::breathe() {
  if (WobblePhase == 1) {
    WobbleSize += wobbleStep;
    if (WobbleSize >= wobbleHigh) WobblePhase = 2;
  } else {
    WobbleSize -= wobbleStep;
    if (WobbleSize <= wobbleLow) WobblePhase = 1;
  }
  arm(breatheBattleFrame, breathFrames);
}
