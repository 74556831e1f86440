#pragma once
// The inventory's bottom-bar icon, once the inventory is unlocked.
#include "presentation/bottom_icons.h"
#include "presentation/sprite_table.h"

// Stand-in: the inventory work adds the booster booth panel a tap opens, its gold picture
// and the red tick.
class BoostingBoothIcon : public BottomIcons {
 public:
  void onCreate() override {
    sprite_index = spr_boostingBoothIcon;
    initIconPopIn(BottomIcon::booth);
  }
  void refreshInventoryTick() {}  // Stand-in: the inventory work shows or removes the red tick here.
};
