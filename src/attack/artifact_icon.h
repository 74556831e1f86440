#pragma once
// The shield-shop icon at the top left, once shields are unlocked.
#include "presentation/sprite_table.h"
#include "runtime/core/instance.h"

// Stand-in: the attack work adds the shield shop a tap opens.
class artifactIcon : public rt::Instance {
 public:
  enum Timer { place = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({place});
  void onCreate() override {
    sprite_index = spr_artifactIcon;
    visible = false;
    depth = -29;
    arm(place, 2);
  }
  void onTimer(int slot) override {
    if (slot != place) return;
    x = 60;
    y = 210;
    visible = true;
  }
};
