#pragma once
// The golden bird that flies across the sky now and then; a tap pays two minutes of income.
#include "runtime/core/instance.h"

class GoldBird : public rt::Instance {
 public:
  enum Timer { launch = 0, birdShine = 1, shine = 2 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({launch, birdShine, shine});
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void onTap() override;
  void onPathEnd() override { destroy(); }  // flown away unpaid

 private:
  void takeOff();
  void pay();
};
