#pragma once
// How a feature tells the achievements that a lifetime counter moved: the counter itself
// is the progress, so the achievements, listening for the event, only need to look again.

// The event: some achievement counter changed.
struct AchievementCounterMoved {};

enum class AchievementRecompute { now, later };

// Adds amount to the counter, then tells the achievements (now), or leaves that to the
// owner's own announceAchievementProgress (later).
void countTowardAchievement(double& counter, double amount,
                            AchievementRecompute when = AchievementRecompute::now);
// Emits AchievementCounterMoved; the achievements look again in the frame's events phase.
void announceAchievementProgress();
