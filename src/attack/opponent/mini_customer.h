#pragma once
// A guest strolling on an opponent floor: it fades in, breathes, wanders between two bounds
// and stands now and then; it is never served.
#include "tower/guests/customer.h"

class miniCustomer : public BreathingGuest {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  enum Timer { nextWanderMove = 0 };
  static constexpr rt::TimerSlots timers = BreathingGuest::timers.with({nextWanderMove});
  static constexpr double startX = 415, aboveBaseLine = 85, lookSize = 0.8, fadeInStep = 0.025;
  static constexpr double limit1 = 250, limit2 = 600;

  int idd = 0;  // the floor, set by the creator
  int Idle = 1;
  int JustEntered = 1;
  double angle1 = 0, angle2 = 0;
  int anglePhase = 1;  // 1 swinging angle2 up, 2 down
  int backHandSpr = -1, frontHandSpr = -1;
  int extraPos = 0;

  void pickGuestLook();
  void pickWanderMove();

 private:
  void walkStep();
  void swingHands();
};
