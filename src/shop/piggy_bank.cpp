/*
 * Places the icon, hides it in DrawMode 1 and then has each threeTimesAd icon refit itself.
 */
#include "shop/piggy_bank.h"

#include "runtime/core/world.h"
#include "shop/ad_multiplier/three_times_ad.h"
#include "state/controller.h"

void piggyBank::onCreate() {
  sprite_index = spr_piggyBankIcon;
  x = 70;
  y = 960;
  depth = -29;
  visible = Co().DrawMode != 1;
  rt::world().forEach<threeTimesAd>([](threeTimesAd& icon) { icon.fitAdMultiplierIcon(); });
}
