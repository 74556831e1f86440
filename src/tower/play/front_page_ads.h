#pragma once
// The checks that run once at every start of the play screen, then idle until it ends.
#include "runtime/core/instance.h"

class FrontPageAds2 : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;

  // A gem-upgrade walk cut short starts again once the floor buttons exist and the main
  // screen is free (an offline report may hold it first).
  enum Timer { resumeGemUpgradeWalk = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({resumeGemUpgradeWalk});
  static constexpr int walkRecheck = 30;
};

// The rate prompt's gift, given once it was offered: the prompt turns RatedGame into 2.
void grantRatingGift();
