/*
 * Starts a 29:59 sale when none is set and saves it; while the sale is unlocked, each call also
 * restarts GoldDraw's 60-frame clock.
 */
#include "shop/super_sale.h"

#include "runtime/core/world.h"
#include "state/controller.h"
#include "tower/hud/gold_draw.h"

void scr_superSaleSet() {
  Controller& c = Co();
  if (c.SuperSaleUnlocked != 1) return;
  if (c.SuperSaleSet == 0) {
    c.SuperSaleSet = 1;
    c.SuperSaleMins = 29;
    c.SuperSaleSecs = 59;
    c.Saving();
  }
  if (GoldDraw* gd = rt::world().first<GoldDraw>()) gd->arm(GoldDraw::tickSuperSale, 60);
}
