/*
 * Works out a slot's state and the numbers of building from Controller fields, with no cached
 * results that could go stale. The window takes its duration from constructionTimeFor, each
 * purchase calls raiseFloorPrice, and setStartingFloorPrices follows when the built floor is
 * opened.
 */
#include "growth/building/floor_build_state.h"

#include <cmath>

#include "state/amount_text.h"
#include "state/controller.h"
#include "state/tiered_amount.h"
#include "tower/play/tower_geometry.h"

namespace {
constexpr int h = tower::liveHotel;
constexpr double priceStep = 9990000, laterPriceStep = 9999;
constexpr double firstFloorFactor = 15, floorFactorBase = 375;
constexpr double durationBase = 200, seatBase = 50000 * 99;
constexpr double waitBase = 0.04, waitGainBase = 0.002, waitGainBoost = 1.1;

std::string twoDigits(double v) {
  const int n = int(v);
  return (n < 10 ? "0" : "") + std::to_string(n);
}
}  // namespace

FloorBuildState floorBuildState(int f) {
  const Controller& c = Co();
  // The range test comes first because the later ones index arrays by f.
  if (f < 0 || f > tower::trueMaxFloors) return FloorBuildState::notBuilt;
  if (f <= c.curFloors[h]) return FloorBuildState::open;
  if (c.isBuilding[h][f] == 1) return FloorBuildState::underConstruction;
  if (c.BuildableFloor[h][f] == 1) return FloorBuildState::builtWaiting;
  return FloorBuildState::notBuilt;
}

ConstructionTime constructionTimeFor(double timerLv, double hotel) {
  ConstructionTime t;
  if (timerLv <= 1) {
    t.secs = 10;
  } else if (timerLv == 2) {
    t.mins = 4;
    t.secs = 49;
  } else {
    t.mins = std::floor(timerLv) * 5;
  }
  // In hotel 4 the third construction takes 15 + 60 = 75 minutes, which the carry below turns into
  // 1 h 15 min.
  t.mins += 20 * (hotel - 1);
  t.mins += std::floor(t.secs / 60);
  t.secs = std::fmod(t.secs, 60);
  t.hours += std::floor(t.mins / 60);
  t.mins = std::fmod(t.mins, 60);
  return t;
}

std::string constructionTimeText(const ConstructionTime& t) {
  std::string s;
  if (t.hours != 0) s += realText(t.hours) + "h ";
  if (t.mins != 0) s += realText(t.mins) + "m ";
  if (t.secs != 0) s += realText(t.secs) + "s";
  // A time of zero gives an empty text.
  return s;
}

std::string countdownText(double hours, double mins, double secs) {
  return realText(hours) + ":" + twoDigits(mins) + ":" + twoDigits(secs);
}

void raiseFloorPrice(double& value, double& tier, double openFloors) {
  // With no floor open above the ground the factor is 9,990,000; with two it is 29,970,000 and
  // then 9,999 more.
  value *= priceStep * (openFloors + 1);
  if (openFloors > 1) value *= laterPriceStep;
  tieredNormaliseUp(value, tier);
}

void setStartingFloorPrices(int n) {
  // The ground floor and slots past the top are left untouched.
  if (n < 1 || n > tower::trueMaxFloors) return;
  Controller& c = Co();
  const double m = n == 1 ? firstFloorFactor : std::pow(floorFactorBase, n);
  // Higher floors get a shorter wait: floor 1 has share 0.4 and waits 0.1, floor 4 has share 1 and
  // waits 0.04.
  const double share = (n + 1) / 5.0;
  c.DurationPrice[h][n] = durationBase * m;
  c.SeatPrice[h][n] = seatBase * m;
  c.FloorStructureWait[h][n] = waitBase / share;
  c.FloorStructureWaitGain[h][n] = waitGainBase / share * waitGainBoost;
  // The upgrade price and the fee are not set here, just brought to normal form.
  tieredNormaliseUp(c.MainUpgradePrice[h][n], c.MainUpgradePriceMonada[h][n]);
  tieredNormaliseUp(c.DurationPrice[h][n], c.DurationPriceMonada[h][n]);
  tieredNormaliseUp(c.SeatPrice[h][n], c.SeatPriceMonada[h][n]);
  tieredNormaliseUp(c.FloorStructureFee[h][n], c.FloorStructureFeeMonada[h][n]);
}
