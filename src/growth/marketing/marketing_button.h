#pragma once
// The marketing button of the bottom bar: hidden until a floor first earns a star, then it
// opens the marketing panel and flags an affordable brand level with a red tick.
#include "presentation/bottom_icons.h"

class marketingButton : public BottomIcons {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onTap() override;
  void onDestroy() override;

  enum Timer { redBadgeCheck = 0 };
  static constexpr rt::TimerSlots timers = BottomIcons::timers.with({redBadgeCheck});
  static constexpr int badgeEvery = 100;
  static constexpr double arrowDepth = -28, arrowBelow = 7, badgeDX = 32, badgeDY = -50;

  void unlockMarketingButton();

  int Locked = 1;
  rt::InstanceId ArrowID = rt::noInstance;    // its tutorial pointer
  rt::InstanceId redTickID = rt::noInstance;  // its red badge

 private:
  void checkRedBadge();
};
