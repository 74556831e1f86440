#include "shop/window/shop_menu_button.h"

#include "presentation/sound.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/window/shop_tem.h"
#include "state/controller.h"

void shopMenuButton::onShow() {
  if (const ShopTabRow* row = shopTabRow(idd)) sprite_index = row->buttonSpr;
}

void shopMenuButton::onTap() {
  shopTem* shop = rt::world().first<shopTem>();
  if (!visible || !shop || shop->State != Focus::Wait || shop->CurrentTab == idd) return;
  bump.press();
  playEffectSound("snd_bottomButtons");
  shop->showTab(idd);
}

void shopMenuButton::onDraw(rt::Draw& d) {
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(bump.size)});
  const shopTem* shop = rt::world().first<shopTem>();
  if (shop && shop->CurrentTab == idd) d.sprite(spr_shopTabMarker, 0, {x, y - markerAbove}, {.angle = -90});
  if (idd == ShopTab::chests && Co().CanReceiveTreasureChest == 1)
    d.sprite(spr_freeChestMark, 0, {x + freeMarkDx, y + freeMarkDy});
}
