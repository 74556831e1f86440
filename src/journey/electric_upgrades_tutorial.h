#pragma once
// The electricity upgrades tutorial, started by the first opening of the upgrades panel:
// it holds the panel while it explains the upgrades and hands it back at its end.
#include "runtime/core/instance.h"

// Stand-in: the journey work adds the box with its picture and its fade; until then the
// tutorial ends two frames after it starts.
class ElectricUpgradesTutorial : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;

  enum Timer { finish = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({finish});
  static constexpr int finishFrames = 2, handBackFrames = 20;
};
