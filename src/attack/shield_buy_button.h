#pragma once
// A row of the shield shop: one shield kind with its price or its cooldown.
#include "presentation/sprite_table.h"
#include "runtime/core/instance.h"
#include "state/controller.h"

// Stand-in: the shield shop work places the row, draws its price or time left and buys.
class ShieldBuyButton : public rt::Instance {
 public:
  int idd = 1;  // the shield kind, 1..shieldKinds
  void refreshShieldBuyButton() {
    const bool cooling = idd >= 1 && idd <= shieldKinds && Co().ShieldBuyIsOnCooldown[idd] == 1;
    sprite_index = cooling ? spr_shieldBuyButton_Cooldown : spr_shieldBuyButton;
  }
};
