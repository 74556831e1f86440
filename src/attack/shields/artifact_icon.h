#pragma once
// The shield-shop icon at the top left, once shields are unlocked.
#include "runtime/core/instance.h"

class artifactIcon : public rt::Instance {
 public:
  static constexpr double placeX = 116, placeY = 145, iconDepth = -29;
  enum Timer { place = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({place});
  void onCreate() override;
  void onTimer(int slot) override;
  void onTap() override;
};
