/*
 * Grows a counter first, then has the achievement icons recompute, so they see the new value.
 */
#include "journey/count_toward_achievement.h"

#include "journey/achievement_icon.h"
#include "runtime/core/world.h"

void countTowardAchievement(double& counter, double amount, AchievementRecompute when) {
  counter += amount;
  if (when == AchievementRecompute::now) recomputeAchievements();
}

void recomputeAchievements() {
  rt::world().forEach<AchievementIcon>([](AchievementIcon& a) { a.recomputeAchievements(); });
}
