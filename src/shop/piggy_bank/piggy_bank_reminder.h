#pragma once
// The small reminder at the top right that shows the piggy bank's gems when achievements
// add to them: it holds for two seconds, then fades out and goes.
#include "runtime/core/instance.h"

class PiggyBankReminder : public rt::Instance {
 public:
  static constexpr double homeX = 610, homeY = 185, homeDepth = -80;
  static constexpr int holdFrames = 120;
  static constexpr double fadeStep = 0.085, textFrom = 0.9;
  enum Timer { startFading = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({startFading});

  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  double Alpha = 1;
  bool fading = false;
};

// Shows the reminder after a top-up; one already showing is left as it is, not started again.
void remindOfPiggyBank();
