#pragma once
// One season star of the fly-in: it bursts out of the middle of the screen, brakes, hovers
// a second and flies up into the season button, which pulses as it lands.
#include "runtime/core/instance.h"
#include "runtime/draw/view.h"

class PvPStarStore : public rt::Instance {
 public:
  static constexpr double starDepth = -29, targetX = rt::screenMidX, targetY = 145;
  enum Timer { motionStep = 0, beginBrake = 1, grow = 2, endHover = 3 };
  static constexpr rt::TimerSlots timers =
      rt::Instance::timers.with({motionStep, beginBrake, grow, endHover});
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  int Phase = 1;  // 1 burst, 2 brake, 3 hover, 4 fly home
  double Size = 0;
  double dir = 0, sped = 0;
  double FinalX = targetX, FinalY = targetY;

 private:
  void step();
  void flyHome();
};
