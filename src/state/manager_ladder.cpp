#include "state/manager_ladder.h"

#include <cmath>

#include "state/controller.h"

namespace {
constexpr int baseHours = 2, hireHours = 8, upgradeHours = 3;
// The manager's prices with and without the gold card are fixed numbers, not halves of
// each other under the one rounding rule (399 is below half of 799, 125 above half of 249).
constexpr double hirePrice = 799, upgradePrice = 249;
constexpr double hireCardPrice = 399, upgradeCardPrice = 125;
// Far past any level bought one by one; keeps a damaged value from overflowing the count.
constexpr double levelCeiling = 1e6;
}  // namespace

int managerLevel() {
  const double lv = Co().GeneralManagerLv;
  if (!std::isfinite(lv) || lv < 1) return 0;
  return int(std::floor(std::fmin(lv, levelCeiling)));
}

int managerStepHours(int level) { return level == 0 ? hireHours : upgradeHours; }

int managerLimitHours(int level) {
  return level == 0 ? baseHours : baseHours + hireHours + upgradeHours * (level - 1);
}

double managerPrice(int level) {
  if (Co().GoldCreditCardOn == 1) return level == 0 ? hireCardPrice : upgradeCardPrice;
  return level == 0 ? hirePrice : upgradePrice;
}
