#pragma once
// The settings button at the top right.
#include "presentation/sprite_table.h"
#include "runtime/core/instance.h"
#include "state/controller.h"

// Stand-in: the settings work adds the panel a tap opens.
class SettingsIcon : public rt::Instance {
 public:
  void onCreate() override {
    sprite_index = spr_settingsIcon;
    x = 672;
    y = 140 + Co().TheNotchY;
    depth = -29;
  }
};
