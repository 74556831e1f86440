#include "tower/floor_panel/multi_sale_button.h"

#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/controller.h"
#include "tower/floor_panel/solo_upgrade_tems.h"
#include "tower/floor_panel/upgrade_tem.h"

int nextBuyAmount(int a) {
  for (int i = 0; i + 1 < bundleKinds; ++i)
    if (buyAmounts[i] == a) return buyAmounts[i + 1];
  return 1;
}

namespace {
// The held amount is kept only when it is one of the four.
int heldAmount(double a) {
  for (int b : buyAmounts)
    if (a == b) return b;
  return 1;
}
}  // namespace

void MultiSaleButton::onCreate() {
  sprite_index = spr_multiSaleButton;
  depth = -34;  // over the sheet and the level button
  MultiSale = heldAmount(Co().MultiSale);
  // Left of the level button, clear of the revenue text and the product.
  x = 370;
  y = 850;
}

void MultiSaleButton::onTimer(int slot) {
  if (slot == enablePress) CanPress = 1;
}

void MultiSaleButton::onTap() {
  const UpgradeTem* p = floorPanel();
  if (!p || p->State != Focus::Wait) return;
  if (CanPress == 1) {
    MultiSale = nextBuyAmount(MultiSale);
    CanPress = 0;
    arm(enablePress, 10);
  }
  Co().MultiSale = MultiSale;
  rt::world().forEach<soloUpgradeTems>([](soloUpgradeTems& b) { b.refreshLevelPrice(); });
}

void MultiSaleButton::onDraw(rt::Draw& d) {
  drawSelf(d);
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x, y - 12, "x" + std::to_string(MultiSale));
  d.setFont(Font::font18);
  draw_outline(d, x, y + 40, "Levels per tap");
}
