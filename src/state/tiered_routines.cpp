#include "state/tiered_routines.h"

#include <cmath>

void tieredAddNormalised(double& v, double& t, double x, double tx) {
  tieredAdd(v, t, x, tx);
  tieredNormaliseUp(v, t);
}

void tieredPayNormalised(double& v, double& t, double x, double tx) {
  tieredPay(v, t, x, tx);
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
