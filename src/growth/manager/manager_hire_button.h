#pragma once
// The hire button of the offline report: the way to the general manager's panel.
#include "runtime/core/instance.h"

class ManagerHireButton : public rt::Instance {
 public:
  // Below the manager tab and inside the report's sheet: at (570, 1020) it covered the tab's
  // corner and stood past the sheet's right edge.
  static constexpr double homeX = 500, homeY = 1016, homeDepth = -32;
  enum Timer { refresh = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({refresh});
  void onCreate() override;
  void onTimer(int slot) override;
  void onTap() override;
  void refreshHireButton();
};
