#pragma once
// The renovation button of the bottom bar.
#include "presentation/bottom_icons.h"
#include "presentation/sprite_table.h"

// Stand-in: the renovation work adds its unlock, countdown, completion and the panel a tap
// opens; until then it only takes time away off a running renovation.
class PrestigeButton : public BottomIcons {
 public:
  void onCreate() override {
    sprite_index = spr_prestigeIcon;
    initIconPopIn(BottomIcon::renovation);
  }
  double TotalSecsGone = 0;  // the whole time away, handed over by the offline report
  void catchUpRenovation();
};
