#pragma once
// The sign over the achievements button while a completed kind waits to be claimed: a
// chest once the medals open the achievement chest, else the quest mark. It fades in.
#include "runtime/core/instance.h"

class QuestAnouncerComplete : public rt::Instance {
 public:
  static constexpr double signDepth = -29, signScale = 0.585, belowGivenPoint = 15;
  static constexpr int refreshFrames = 2;
  enum Timer { refresh = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({refresh});
  void refreshSoon() { arm(refresh, refreshFrames); }

  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;

  void refreshQuestSign();
};
