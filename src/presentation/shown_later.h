#pragma once
// Kinds that stay hidden for their first two frames, so their creator can write their
// fields first; just before showing they place and refresh themselves (onShow).
#include "runtime/core/instance.h"

class ShownLater : public rt::Instance {
 public:
  static constexpr int showFrames = 2;
  enum Timer { show = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({show});

  void onCreate() override {
    visible = false;
    arm(show, showFrames);
  }
  void onTimer(int slot) override {
    if (slot != show) return;
    visible = true;
    onShow();
  }

 protected:
  virtual void onShow() {}  // may hide it again
};
