#pragma once
// The renovation button of the bottom bar.
#include "presentation/bottom_icons.h"
#include "presentation/sprite_table.h"

// Stand-in: the renovation work adds its unlock, countdown and the panel a tap opens.
class PrestigeButton : public BottomIcons {
 public:
  void onCreate() override {
    sprite_index = spr_prestigeIcon;
    initIconPopIn(BottomIcon::renovation);
  }
};
