#pragma once
// The one way a lifetime counter of the achievements grows: the counter itself is the
// progress, so the engine only needs to look again.

enum class AchievementRecompute { now, later };

// Adds amount to the counter, then lets every achievements button recompute (now), or
// leaves that to the owner's next recomputeAchievements (later).
void countTowardAchievement(double& counter, double amount,
                            AchievementRecompute when = AchievementRecompute::now);
// Raises the recompute on every achievements button; nothing happens when none exists.
void recomputeAchievements();
