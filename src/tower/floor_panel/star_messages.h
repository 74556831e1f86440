#pragma once
// The two messages of a floor star: the income boost and the gems, which wobble in above
// the floor upgrade panel, hold and float away. At most one of each is on screen.
#include "runtime/core/instance.h"

class StarMessage : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  enum Timer { startWobble = 0, fadeStep = 1 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({startWobble, fadeStep});
  static constexpr int holdFrames = 90;

  // A star while the message is shown: the hold starts over, position and fade stay.
  void restartMessageHold() { arm(fadeStep, holdFrames); }

  double WobbleSize = 0;
  int WobblePhase = 1;  // 1 grow, 2 shrink, 3 grow, 4 shrink, 5 settle at 1
  double sped = 3, spedInc = 0.1;

 protected:
  void place(int picture, double py, int wobbleDelay);

 private:
  void wobble();
  void fade();
  bool wobbling_ = false;
  int tenths_ = 0;  // the wobble counts in exact tenths of the size
};

class IncomeBoostMsg : public StarMessage {
 public:
  void onCreate() override;
};

class GemGetMsg : public StarMessage {
 public:
  void onCreate() override;
};

// A floor star: each message appears, or restarts its hold when it is already shown.
void showStarMessages();
