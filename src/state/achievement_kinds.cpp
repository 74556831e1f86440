/*
 * Rounds the target to a whole number and counts both plate lines of the kind by it.
 */
#include "state/achievement_kinds.h"

#include <cmath>

#include "presentation/counted_text.h"

AchievementPlateText achievementPlateText(AchievementKind k, double target) {
  const AchievementKindRow& row = achievementKindRow(k);
  const long long n = std::llround(target);
  return {countedText(row.line1, n), countedText(row.line2, n)};
}
