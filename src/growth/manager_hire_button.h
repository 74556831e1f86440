#pragma once
// The hire button of the offline report: the way to the general manager's panel.
#include "runtime/core/instance.h"

class ManagerHireButton : public rt::Instance {
 public:
  static constexpr double homeX = 570, homeY = 1020, homeDepth = -32;
  enum Timer { refresh = 0 };
  void onCreate() override;
  void onTimer(int slot) override;
  void onTap() override;
  void refreshHireButton();
};
