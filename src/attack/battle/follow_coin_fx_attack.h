#pragma once
// A coin of a fallen floor: it bursts out, brakes, then flies home to the stolen money.
#include "runtime/core/instance.h"

class FollowCoinFX_Attack : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;

  enum Timer { show = 0, move = 1, endBurst = 2 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({show, move, endBurst});
  static constexpr double FinalX = 210, FinalY = 213;

  int Phase = 1;  // 1 burst, 2 brake, 3 home
  double Sped = 0, Dir = 0, DecSpeed = 0, speeding = 0.1;

 private:
  void stepCoin();
};
