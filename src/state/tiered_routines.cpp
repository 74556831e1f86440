#include "state/tiered_routines.h"

#include <algorithm>
#include <cmath>

void tieredAddNormalised(double& v, double& t, double x, double tx) {
  tieredAdd(v, t, x, tx);
  tieredNormaliseUp(v, t);
}

void tieredPayNormalised(double& v, double& t, double x, double tx) {
  tieredPay(v, t, x, tx);
  tieredNormaliseDown(v, t);
}

namespace {

// The value of (v, t) counted at tier top >= t.
double atTier(double v, double t, double top) {
  for (double k = t; k < top && v != 0; ++k) v /= k == 0 ? 1'000'000 : 1000;
  return v;
}

// Shares are cut from the whole with a real division, so paying them all back may miss 0
// by a few units in the last place.
constexpr double crumb = 1e-9;

}  // namespace

void scr_payAvailableLoot(double& v, double& t, double x, double tx) {
  if (!std::isfinite(v) || !std::isfinite(t) || !std::isfinite(x) || !std::isfinite(tx)) return;
  const double top = std::max(t, tx);
  const double before = atTier(v, t, top);
  double left = before - atTier(x, tx, top);
  if (left <= before * crumb) left = 0;
  v = left;
  t = top;
  tieredNormaliseDown(v, t);
}

// Moving a value below 1 down the tiers is exactly tieredNormaliseDown, whose loop stops at
// tier 0 and cannot run away on a negative or tiny income.
TieredAmount tieredPerSecond(double perMinute, double perMinuteTier) {
  TieredAmount d{perMinute / 60, perMinuteTier};
  if (d.value == 0) d.tier = 0;
  tieredNormaliseDown(d);
  tieredNormaliseUp(d);
  return d;
}

void scr_allFloorsMoneyLaunder(double AllFloorsMoney, double AllFloorsMoneyMonada, double& GoldMin,
                               double& GoldMinMonada, double& GoldMinDraw, double& GoldMinMonadaDraw) {
  if (!std::isfinite(AllFloorsMoney) || !std::isfinite(AllFloorsMoneyMonada)) return;
  TieredAmount perMinute{AllFloorsMoney, AllFloorsMoneyMonada};
  tieredNormaliseUp(perMinute);
  const TieredAmount perSecond = tieredPerSecond(perMinute.value, perMinute.tier);
  GoldMin = perMinute.value;
  GoldMinMonada = perMinute.tier;
  GoldMinDraw = perSecond.value;
  GoldMinMonadaDraw = perSecond.tier;
}
