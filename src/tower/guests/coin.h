#pragma once
// A coin that bursts out of a payment, brakes and homes in on the money box.
#include "runtime/core/instance.h"

class Coin : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;

  enum Timer { startBraking = 0, trail = 1 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({startBraking, trail});

  int Phase = 1;  // 1 burst, 2 brake, 3 home in
  double Sped = 0;
  double speeding = 0.1;
  double Dir = 0;
  double DecSpeed = 0;
  double FinalX = 300, FinalY = 50;

 private:
  void arrive();
};
