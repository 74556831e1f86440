#pragma once
// The chest beside the achievements panel's medal bar: open once the medals fill the bar, and
// then a tap opens a Gift chest at once for ten medals.
#include "runtime/core/instance.h"

class AchievementChest : public rt::Instance {
 public:
  static constexpr double chestX = 600, chestY = 359, chestDepth = -34;
  void onCreate() override { refreshChestPicture(); }
  void onTap() override;
  void refreshChestPicture();
};
