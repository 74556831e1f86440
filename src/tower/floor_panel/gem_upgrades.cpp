/*
 * Prices, gates and applies the permanent gem steps that raise a floor's income and serving speed.
 * Income climbs a fixed table whose row is found by the factor now held, while serving adds a
 * small boost per step and fills a bar between levels. The state lives in the controller, and a
 * caller asks epicStepOpen first, because epicServeStep does not test its maximum itself.
 */
#include "tower/floor_panel/gem_upgrades.h"

#include "runtime/core/world.h"
#include "runtime/services/random.h"
#include "state/controller.h"
#include "tower/floor_panel/upgrade_button.h"
#include "tower/guests/play_controll.h"
#include "tower/play/tower_geometry.h"
#include "tower/play/vegas.h"

namespace {

constexpr int h = tower::liveHotel;

// The income steps, chosen by the factor before the step.
struct MoneyStep {
  double factorBefore, factorAfter, nextShown, followingPrice;
};
constexpr MoneyStep moneySteps[] = {
    {1, 10, 25, 500},
    {10, 25, 50, 1150},
    {25, 50, 110, 3000},
    {50, 110, 200, 6000},  // the button is then maxed and never charges it
};

// The factors are small whole numbers, so comparing doubles exactly works. No row starts at 110,
// which ends the chain with nullptr.
const MoneyStep* moneyStepFrom(double factor) {
  for (const MoneyStep& s : moneySteps)
    if (s.factorBefore == factor) return &s;
  return nullptr;
}

}  // namespace

double epicPrice(EpicButtonKind kind, int f) {
  const Controller& c = Co();
  return goldCardGemPrice(kind == EpicButtonKind::money ? c.EpicUpgradesPrice[h][f] : c.EpicServePrice[h][f]);
}

bool epicStepOpen(EpicButtonKind kind, int f) {
  const Controller& c = Co();
  if (kind == EpicButtonKind::serve) return c.EpicServeLevel[h][f] < maxEpicServeLevel;
  return c.epicUpgradesLevel[h][f] < maxEpicMoneyLevel && moneyStepFrom(c.EpicUpgradeMoneyBoost[h][f]);
}

void epicMoneyStep(int f) {
  Controller& c = Co();
  const MoneyStep* s = moneyStepFrom(c.EpicUpgradeMoneyBoost[h][f]);
  if (!s) return;
  c.EpicUpgradeMoneyBoost[h][f] = s->factorAfter;
  c.EpicUpgradeMoneyBoostNext[h][f] = s->nextShown;
  // This is the price of the step after this one, so a charge has to read epicPrice before the
  // step runs.
  c.EpicUpgradesPrice[h][f] = s->followingPrice;
  c.epicUpgradesLevel[h][f] += 1;
  rt::World& w = rt::world();
  w.forEach<playControll>([](playControll& p) { p.refreshEpicMarks(); });
  w.forEach<upgradeButton>([](upgradeButton& b) { b.refreshFloorButtonSprite(); });
}

void epicServeStep(int f) {
  Controller& c = Co();
  // Kept to whole hundredths, so 41 steps end at 3.05 and not a hair below it.
  c.EpicServeBoost[h][f] = rt::roundNearest((c.EpicServeBoost[h][f] + epicServeStepBoost) * 100) / 100;
  bool levelUp = c.EpicServeLevel[h][f] == 0;
  // The first step opens level 1 without touching the bar; after that ten steps make a level, so
  // level 5 takes 1 + 4 * 10 = 41 steps.
  if (!levelUp && ++c.EpicServeBar[h][f] >= epicServeBarLength) {
    c.EpicServeBar[h][f] = 0;
    levelUp = true;
  }
  if (!levelUp) return;
  c.EpicServeLevel[h][f] += 1;
  rt::world().forEach<TowerControll>([](TowerControll& t) { t.refreshTierArt(); });
}
