#pragma once
// The bolt that falls on a struck floor: it flashes the screen, shakes it, leaves its last
// frame blinking on the floor and fades away.
#include "runtime/core/instance.h"

class ElectricStrike : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;
  void onAnimationEnd() override;

  enum Timer { startBlink = 0, blink = 1, startFade = 2 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({startBlink, blink, startFade});

  int idd = 0;  // the floor struck

 private:
  bool fading_ = false;
  bool landed_ = false;
};
