/*
 * Changes a lifetime counter in place and emits one event for it; after later, the caller must
 * announce.
 */
#include "state/achievement_progress.h"

#include "runtime/core/world.h"

void countTowardAchievement(double& counter, double amount, AchievementRecompute when) {
  counter += amount;
  if (when == AchievementRecompute::now) announceAchievementProgress();
}

void announceAchievementProgress() { rt::world().emit(AchievementCounterMoved{}); }
