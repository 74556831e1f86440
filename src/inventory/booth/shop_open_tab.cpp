/*
 * Starts a press only while the panel waits; a release over the card then sets the shop request
 * before closing the panel.
 */
#include "inventory/booth/shop_open_tab.h"

#include "inventory/boost_booth_tem.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"

void ShopOpenTab::onShow() {
  sprite_index = spr_shopOpenTab;
  placeInRow();
}

void ShopOpenTab::onTap() {
  if (boothWaits()) pressed = true;
}

void ShopOpenTab::onTapRelease() {
  if (!pressed) return;
  if (boostBoothTem* panel = rt::world().first<boostBoothTem>()) {
    panel->VisitTheShopGeneral = 1;
    panel->closePanel();
  }
}
