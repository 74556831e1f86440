#pragma once
// The inventory's bottom-bar icon, once the inventory is unlocked: a tap opens the boosting
// booth panel, and a red tick beside it flags chests to open or a full fragment set to claim.
#include "presentation/bottom_icons.h"

class BoostingBoothIcon : public BottomIcons {
 public:
  static constexpr double tickX = 193, tickY = 1160;
  void onCreate() override;
  void onTap() override;
  void refreshInventoryTick();  // shows or removes the red tick

  rt::InstanceId redTick = rt::noInstance;
};
