/*
 * Works out chest gold as the income per minute times a product of progress factors and a compound
 * multiplier. Both entry points end in chestGoldAt, which has the income refreshed before reading
 * it and leaves the default amount when there is no playControll.
 */
#include "inventory/chests/chest_price.h"

#include "runtime/core/world.h"
#include "state/controller.h"
#include "tower/common/held_index.h"
#include "tower/guests/play_controll.h"

namespace {
constexpr int firstHotel = 1;
constexpr double renovationLevelWeight = 10, renovationStarWeight = 2, bonusGoldWeight = 3.5;
constexpr double minutesPerUnit = 0.25;

// Keeps a factor without progress from wiping out the whole product.
double oneWhenZero(double v) { return v == 0 ? 1 : v; }
}  // namespace

double scr_getChestPrice() {
  const Controller& c = Co();
  const int last = heldIndex(c.maxHotels, 0, hotelSlots - 1);
  double stars = 0, levels = 0;
  for (int h = firstHotel; h <= last; ++h) {
    stars += c.hotelStars[h];
    levels += c.PrestigeLevel[h];
  }
  // With 3 stars and 1 level in all, a is 6 and p is 10; the other factors at 1 give 60 * 0.25 =
  // 15 minutes of income.
  const double a = oneWhenZero(renovationStarWeight * stars);
  const double p = oneWhenZero(renovationLevelWeight * levels);
  const double u = oneWhenZero(c.AchBuildingRankUpgrade);
  const double l = 1 + bonusGoldWeight * c.GoldChestBonusGold;
  const double s = 1 + c.TotalStarsGain;
  return a * p * u * l * s * minutesPerUnit;
}

TieredAmount chestGold() { return chestGoldAt(Co().GoldChestCompoundMulti); }

TieredAmount chestGoldAt(double compoundMulti) {
  raiseRefreshGoldPerMinute();
  const playControll* pc = rt::world().first<playControll>();
  TieredAmount gold;
  if (pc) gold = {pc->GoldMin * scr_getChestPrice() * compoundMulti, pc->GoldMinMonada};
  tieredNormaliseUp(gold);
  return gold;
}
