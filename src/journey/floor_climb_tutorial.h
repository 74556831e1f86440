#pragma once
// The picture tutorial shown when the first floor above the ground opens: guests now climb.
#include "runtime/core/instance.h"

// Stand-in: the tutorials work adds the two pictures with their own art and pacing; until
// then one picture holds the play screen until a tap, reports both pages and hands back.
class FloorClimbTutorial1 : public rt::Instance {
 public:
  static constexpr int handBackFrames = 15, tapsFrom = 30;
  enum Timer { allowTap = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({allowTap});
  void onCreate() override;
  void onTimer(int slot) override;
  void onGlobalTap() override;
  void onDraw(rt::Draw& d) override;

 private:
  bool canTap_ = false;
};
