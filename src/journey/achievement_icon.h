#pragma once
// The achievements button of the bottom bar.
#include "presentation/bottom_icons.h"
#include "presentation/sprite_table.h"

// Stand-in: the achievements work adds the engine that recomputeAchievements runs and the
// panel a tap opens; until then the button only shows itself.
class AchievementIcon : public BottomIcons {
 public:
  void onCreate() override {
    sprite_index = spr_achievementsIcon;
    initIconPopIn(BottomIcon::achievements);
  }
  void recomputeAchievements() {}
};
