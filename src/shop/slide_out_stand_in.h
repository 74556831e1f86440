#pragma once
// Stand-in windows of offers still to come: each holds the main screen Busy for a frame,
// then slides out at once and hands it back as the real window does when it has gone.
#include "runtime/core/instance.h"

class SlideOutStandIn : public rt::Instance {
 public:
  enum Timer { slideOut = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({slideOut});
  void onCreate() override;
  void onTimer(int slot) override;

 protected:
  explicit SlideOutStandIn(int handBackFrames) : handBackFrames_(handBackFrames) {}

 private:
  int handBackFrames_;
};
