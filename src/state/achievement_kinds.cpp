#include "state/achievement_kinds.h"

#include <cmath>

namespace {
std::string withTarget(std::string line, double target) {
  const std::string mark = "{N}";
  const size_t at = line.find(mark);
  if (at != std::string::npos) line.replace(at, mark.size(), std::to_string(std::llround(target)));
  return line;
}
}  // namespace

AchievementPlateText achievementPlateText(AchievementKind k, double target) {
  const AchievementKindRow& row = achievementKindRow(k);
  return {withTarget(row.line1, target), withTarget(row.line2, target)};
}
