#pragma once
// The claim button on the day that is ready. A claim needs the network and a known web
// time: the reward is granted, the next reward date is set from that time and everything is
// saved at once, so neither a restart nor the end of the process can open it again early.
#include "runtime/core/instance.h"
#include "tower/common/press_bump.h"

class DailyRewardClaimButton : public rt::Instance {
 public:
  static constexpr double buttonDepth = -41, buttonScale = 0.8, belowCard = 100;
  static constexpr double day7X = 554, day7Y = 1020;
  // Faded while it waits for the web time.
  static constexpr double waitingAlpha = 0.5;
  enum Timer { takePlace = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({takePlace});
  void onCreate() override;
  void onTimer(int slot) override;
  void onStep() override { bump.step(); }
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  // Applies the reward of the day the cycle stands at.
  void grantDailyReward();

  int idd = 1;  // the day claimed, 1..7
  tower::PressBump bump;

 private:
  void claim();
};
