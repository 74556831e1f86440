#pragma once
// The settings button at the top right: a tap while the main screen is free opens the
// settings panel of the device's system.
#include "runtime/core/instance.h"

class SettingsIcon : public rt::Instance {
 public:
  static constexpr double homeX = 668, homeY = 145, homeDepth = -29;
  void onCreate() override;
  void onTap() override;
};
