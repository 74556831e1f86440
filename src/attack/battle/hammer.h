#pragma once
// The battle's hammer: it pops in over a dark veil, slides down to its rest place, and only
// from then on may the player strike.
#include "runtime/core/instance.h"
#include "runtime/draw/view.h"

class Hammer : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  enum Timer { pickPicture = 0, startSlide = 1, allowStrikes = 2, slideStep = 3, fadeVeil = 4, thunder = 5 };
  static constexpr rt::TimerSlots timers =
      rt::Instance::timers.with({pickPicture, startSlide, allowStrikes, slideStep, fadeVeil, thunder});
  static constexpr double restX = rt::screenMidX, startY = 640;

  int canAttack = 0;
  double WobbleSize = 0;
  int WobblePhase = 1;     // 1..5 the pop-in's swings, 6 settled
  int AnimationPhase = 0;  // 0 waiting, 1 sliding down, 2 sliding back up, 3 at rest
  double Rotation = 0;
  double darkAlpha = 0.5;

 private:
  void popIn();
  void slide();
  double slideK = 3;
};
