#include "growth/manager_ladder.h"

#include <cmath>

#include "state/controller.h"
#include "tower/gem_upgrades.h"

namespace {
constexpr int baseHours = 2, hireHours = 8, upgradeHours = 3;
constexpr double hirePrice = 799, upgradePrice = 249;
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

double managerPrice(int level) { return goldCardGemPrice(level == 0 ? hirePrice : upgradePrice); }
