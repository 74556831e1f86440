#include "shop/piggy_bank.h"

#include "state/controller.h"

void piggyBank::onCreate() {
  sprite_index = spr_piggyBankIcon;
  x = 70;
  y = 960;
  depth = -29;
  visible = Co().DrawMode != 1;
}
