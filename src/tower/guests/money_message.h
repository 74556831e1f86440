#pragma once
// The "+" amount that rises over a paying guest for half a second.
#include <string>

#include "runtime/core/instance.h"

class moneyMessage : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  enum Timer { showText = 0, rise = 1, vanish = 2 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({showText, rise, vanish});

  double myMoney = 0, myMonada = 0;  // set by the creator in the frame of its creation
  std::string rewardText;
  double sped = 2.5;
};
