#pragma once
// The season pass button, shown while the season pass runs.
#include "presentation/sprite_table.h"
#include "runtime/core/instance.h"

// Stand-in: the season pass work adds its rewards roll and the panel a tap opens.
class SeasonRewardsButton : public rt::Instance {
 public:
  void onCreate() override {
    sprite_index = spr_seasonPassIcon;
    x = 460;
    y = 1210;
    depth = -28;
  }
};
