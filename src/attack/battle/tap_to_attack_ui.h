#pragma once
// The hint over a floor that invites the first tap; every strike fades it.
#include "runtime/core/instance.h"

class TapToAttackUI : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  enum Timer { startFade = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({startFade});

  int idd = 0;  // the floor, set by the creator
  double Size = 0;
  int Phase = 1;    // 1 growing past full size, 2 shrinking back, 3 settling, 4 at full size
  int canFade = 1;  // 1 until the fade has started

  void fadeTapHint();

 private:
  bool fading_ = false;
};
