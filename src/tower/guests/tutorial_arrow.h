#pragma once
// The pointer over the first-play tutorial guest; it fades once a guest takes a seat.
#include "runtime/core/instance.h"

class TutorialArrow : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;

  enum Timer { show = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({show});
  rt::InstanceId specialID = rt::noInstance;  // the guest it points at

  void fadeTutorialArrow() { fading_ = true; }

 private:
  bool fading_ = false;
};
