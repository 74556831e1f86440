#pragma once
// The achievements button of the bottom bar and the engine behind it: it recomputes every
// kind's progress from its lifetime counter, announces each newly complete kind with a
// banner, one at a time, keeps the completion sign up while a kind waits to be claimed and
// puts gems into the piggy bank for each completed level. A tap opens the achievements panel.
#include "presentation/bottom_icons.h"

class AchievementIcon : public BottomIcons {
 public:
  enum Slot { reopenBannerGate = 0 };
  static constexpr rt::TimerSlots timers = BottomIcons::timers.with({reopenBannerGate});
  static constexpr int AchievementFadeTimer = 90;    // frames a banner holds at full opacity
  static constexpr int AchievementResetTimer = 125;  // frames the gate stays closed after one starts
  static constexpr double signAbove = 35;

  void onCreate() override;
  void onTimer(int slot) override;
  void onTap() override;

  void recomputeAchievements();
  void showAchievementBadges();
  // Fills the piggy bank once for kind k's current level, kept in the save with the gems.
  void topUpPiggyBankOnQuest(int k);

  int CanShowAchievement = 1;  // 0 while a banner has just started
};

// Every achievements button looks again at once; nothing happens when none exists.
void recomputeAchievements();
