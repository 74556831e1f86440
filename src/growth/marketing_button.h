#pragma once
// The marketing button of the bottom bar.
#include "presentation/bottom_icons.h"
#include "presentation/sprite_table.h"

// Stand-in: the marketing work adds its lock, pointer, red tick and the panel a tap opens.
class marketingButton : public BottomIcons {
 public:
  void onCreate() override {
    sprite_index = spr_marketingButton;
    initIconPopIn(BottomIcon::marketing);
  }
};
