#pragma once
// A hidden tester object placed in the loading screen: a tap in the top-left corner hides
// or shows the advert offers for the run; the two other corners open number prompts whose
// answers nothing uses.
#include "runtime/core/instance.h"

class testModeO : public rt::Instance {
 public:
  enum Timer { allowTap = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({allowTap});
  static constexpr int tapPause = 5;  // frames before the next flip may come

  void onGlobalTap() override;
  void onTimer(int slot) override;

  double canTap = 1;
};
