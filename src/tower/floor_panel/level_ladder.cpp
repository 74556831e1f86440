/*
 * Holds the numbers of floor growth and applies them to the controller's value and tier pairs. A
 * bought level raises the fee and the level price, and a star moves the ladder on and multiplies
 * the fee multiplier. Stored amounts are brought back to normal form after they grow, and the
 * functions that take a floor check it before indexing.
 */
#include "tower/floor_panel/level_ladder.h"

#include <algorithm>

#include "state/controller.h"
#include "state/tiered_routines.h"
#include "tower/play/tower_geometry.h"

namespace {
constexpr int h = tower::liveHotel;
// From 4320 on, each step is twelve times the last: 622080 * 12 = 7464960, held as 7.46496 in tier
// 1.
constexpr TieredAmount revenueSteps[8] = {{1, 0},     {60, 0},     {540, 0},     {4320, 0},
                                          {51840, 0}, {622080, 0}, {7.46496, 1}, {89.57952, 1}};
bool validFloor(int f) { return f >= 0 && f <= tower::trueMaxFloors; }
}  // namespace

double scr_priceFormula(int) { return 1.035; }

TieredAmount revenueStep(int floor) { return validFloor(floor) ? revenueSteps[floor] : TieredAmount{}; }

void scr_IncRevenue(int floor) {
  if (!validFloor(floor)) return;
  Controller& c = Co();
  const TieredAmount s = revenueStep(floor);
  scr_addFee(c.FloorStructureFee[h][floor], c.FloorStructureFeeMonada[h][floor], s.value, s.tier);
}

void scr_IncPrice(int floor) {
  if (!validFloor(floor)) return;
  Controller& c = Co();
  c.MainUpgradePrice[h][floor] *= scr_priceFormula(floor);
  tieredNormaliseUp(c.MainUpgradePrice[h][floor], c.MainUpgradePriceMonada[h][floor]);
}

// The terms share p's tier and are normalised once, after the sum: 100 at ratio 2 with n = 2 gives
// 100 + 200 + 400 = 700.
TieredAmount bundlePrice(TieredAmount p, double ratio, int n) {
  double sum = p.value, term = p.value;
  for (int i = 0; i < n; ++i) {
    term *= ratio;
    sum += term;
  }
  TieredAmount out{sum, p.tier};
  tieredNormaliseUp(out);
  return out;
}

int levelsToBuy(int floor, int amount) {
  if (!validFloor(floor)) return 1;
  const double left = ladder::levelCap - Co().FloorTotalLevel[h][floor];
  // With 10 levels left, an amount of 50 gives 10; at the cap it gives 1. Raising the amount to at
  // least 1 keeps the clamp's upper bound from falling below its lower one.
  return int(std::clamp(left, 1.0, double(std::max(amount, 1))));
}

TieredAmount levelsPrice(int floor, int levels) {
  if (!validFloor(floor)) return {};
  const Controller& c = Co();
  TieredAmount p{c.MainUpgradePrice[h][floor], c.MainUpgradePriceMonada[h][floor]};
  if (levels > 1) return bundlePrice(p, scr_priceFormula(floor), levels);
  tieredNormaliseUp(p);
  return p;
}

// The branches are exclusive, so a call moves one step: (10, 25 at most one rung later) runs as
// limit 15 with next 25, then 25 with 50, 75 and 100, 50 with 150, 100 with 250, and from there
// next grows by 100. A pair not listed stays as it is.
void advanceStarLadder(double& limit, double& next) {
  if (limit == 100) {
    next += 100;
  } else if (limit == 50 && next == 150) {
    limit = 100, next = 250;
  } else if (limit == 25 && next == 100) {
    limit = 50, next = 150;
  } else if (limit == 25 && next == 75) {
    next = 100;
  } else if (limit == 25 && next == 50) {
    next = 75;
  } else if (limit == 15) {
    limit = 25, next = 50;
  } else if (limit == 10) {
    limit = 15, next = 25;
  }
}

// Tier 1 gives 2.0085, tier 2 gives 3.0085 * 2 = 6.017 and tier 3 gives 4.0085 * 4 = 16.034.
double starGrowthFactor(double tier) {
  double f = tier + 1.0085;
  if (tier >= 2) f *= 2;
  if (tier >= 3) f *= 2;
  return f;
}

double tierUpFactor(double newTier) {
  if (newTier == 2) return 300;
  if (newTier == 3) return 29;
  if (newTier == 4) return 17;
  if (newTier == 5) return 29;
  return 1;
}

void raiseFeeMultiplier(int floor, double factor) {
  if (!validFloor(floor)) return;
  Controller& c = Co();
  double& v = c.FeeMultiplier[floor];
  double& t = c.FeeMultiplierMonada[floor];
  tieredNormaliseUp(v, t);  // a save from before the tier may hold the whole factor
  v *= factor;
  tieredNormaliseUp(v, t);
}
