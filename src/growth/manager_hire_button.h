#pragma once
// The hire button of the offline report: the way to the general manager.
#include "runtime/core/instance.h"

// Stand-in: the general-manager work adds the manager panel a tap opens; until then the
// button shows whether a manager is hired.
class ManagerHireButton : public rt::Instance {
 public:
  static constexpr double homeX = 570, homeY = 1020, homeDepth = -32;
  enum Timer { refresh = 0 };
  void onCreate() override;
  void onTimer(int slot) override;
  void refreshHireButton();
};
