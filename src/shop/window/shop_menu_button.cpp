/*
 * Switches the shop's tabs and marks the open one. The shop writes idd right after creating the
 * button; onShow uses it to pick the picture, and a tap passes it to shopTem::showTab. The open
 * tab is not stored here but read from the shop's CurrentTab, so the markers of all buttons agree.
 */
#include "shop/window/shop_menu_button.h"

#include "presentation/fonts.h"
#include "presentation/sound.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/window/shop_tem.h"
#include "state/controller.h"

void shopMenuButton::onShow() {
  if (const ShopTabRow* row = shopTabRow(idd)) sprite_index = row->buttonSpr;
}

void shopMenuButton::onTap() {
  shopTem* shop = rt::world().first<shopTem>();
  // A tap on the open tab stops here, so its cards are not destroyed and built again.
  if (!visible || !shop || shop->State != Focus::Wait || shop->CurrentTab == idd) return;
  bump.press();
  playEffectSound("snd_bottomButtons");
  shop->showTab(idd);
}

// The names are written, not painted: painted words are sized to fit each button, and the
// four tabs read alike only in one font.
void shopMenuButton::onDraw(rt::Draw& d) {
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(bump.size)});
  if (const ShopTabRow* row = shopTabRow(idd)) {
    d.setFont(Font::font23);
    d.setHalign(rt::HAlign::center);
    draw_outline2(d, x, y + nameDy, row->name, rt::Colour::white);
  }
  const shopTem* shop = rt::world().first<shopTem>();
  if (shop && shop->CurrentTab == idd) d.sprite(spr_shopTabMarker, 0, {x, y - markerAbove}, {.angle = -90});
  if (idd == ShopTab::chests && Co().CanReceiveTreasureChest == 1)
    d.sprite(spr_freeChestMark, 0, {x + freeMarkDx, y + freeMarkDy});
}
