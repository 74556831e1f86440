#pragma once
// The gem shower of grants and rewards: one flying gem every 2 frames from a random point,
// Shots in all, each counted off the gem counter until it lands.
#include "runtime/core/instance.h"

class diamondShooterFX : public rt::Instance {
 public:
  void onCreate() override;  // the creator may set Shots in the same frame
  void onTimer(int slot) override;

  enum Timer { shoot = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({shoot});
  static constexpr int shotFrames = 2;

  int Shots = 25;
};

// A shower of n shots.
void showerGems(int shots);
