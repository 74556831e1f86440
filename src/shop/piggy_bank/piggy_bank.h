#pragma once
// The piggy bank's left-side icon: it slides in, shows how full the bank is and opens the
// bank's window.
#include "presentation/overshoot_slide.h"
#include "runtime/core/instance.h"

class piggyBank : public rt::Instance {
 public:
  // It rests right of the floors' number badges down the left edge.
  static constexpr double startX = -170, restX = 68, homeY = 430, homeDepth = -27, iconScale = 0.7;
  static constexpr double barDy = 93, barHeight = 15, barPxPerGem = 0.1, badgeDx = 50, badgeDy = 100;
  enum Timer { slide = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({slide});

  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void onTap() override;  // the window, while the play screen takes taps

  enum SlidePhase { outward = slidingIn, back = slidingBack, resting = atRest };
  int Phase = outward;
};
