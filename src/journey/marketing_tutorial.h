#pragma once
// The marketing tutorial, run by the first opening of the marketing panel: it pays for the
// first brand level and points at the brand-level button.
#include "runtime/core/instance.h"

// Stand-in: the journey work adds the box with its text and fade; until then the tutorial
// ends two frames after it starts, with the grant and the pointer.
class MarketingTutorial : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;

  enum Timer { finish = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({finish});
  static constexpr double arrowDepth = -35, arrowBelow = 7;
};
