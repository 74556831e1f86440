/*
 * Opens the shop from two places and keeps the gem counter in step with the gems flying toward it.
 * The bottom button stays invisible until unlockShopButton finds the shop unlocked, and the
 * counter checks that visibility before it opens the shop or draws its plus. A landed gem enlarges
 * the icon and arms a timer, and shrinkGemIcon then keeps arming that timer until the icon is back
 * to size.
 */
#include "shop/window/shop_buttons.h"

#include <algorithm>

#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/window/shop_tem.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/common/chance.h"
#include "tower/common/icon_shrink.h"
#include "tower/hud/diamond.h"
#include "tower/hud/gold_draw.h"
#include "tower/play/vegas.h"

namespace {

constexpr double gemIconDx = -80, gemIconScale = 0.8, textDy = -14, titleDy = -27;
constexpr double plusDx = 68, rayScale = 0.45, rayAlpha = 0.42, rayAlpha2 = 0.275;

void openShop() { rt::world().create<shopTem>(shopTem::homeX, shopTem::homeY, shopTem::panelDepth); }

}  // namespace

void boostersButton::onCreate() {
  sprite_index = spr_shopIcon;
  x = homeX;
  y = homeY;
  depth = homeDepth;
  visible = false;
  unlockShopButton();
}

void boostersButton::unlockShopButton() {
  // While the shop is locked this leaves the button hidden and arms no flash, so it has to be
  // called again after the unlock.
  if (Co().ShopUnlocked != 1) return;
  visible = true;
  sprite_index = Co().GoldCreditCardOn == 1 ? spr_shopIconGold : spr_shopIcon;
  arm(flash, firstFlash);
}

void boostersButton::onTimer(int slot) {
  if (slot != flash) return;
  emitParticles(Art().SnameM29, x, y, Art().LongSquareFlashesP);
  arm(flash, flashEvery);
}

void boostersButton::onTap() {
  if (visible && mainScreenWaits()) bump.press();
}

void boostersButton::onTapRelease() {
  // The press only bumped the button. Focus is tested again because another window may have taken
  // the main screen before the finger lifted.
  if (!visible || !mainScreenWaits()) return;
  setMainScreenState(Focus::Busy);
  openShop();
}

void boostersButton::onDraw(rt::Draw& d) {
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(bump.size)});
  if (Co().CanReceiveTreasureChest == 1)
    d.sprite(spr_freeChestMark, 0, {x, y - freeMarkAbove}, {.scale = rt::uniform(freeMarkScale)});
}

void ShopButton::onCreate() {
  x = 600;
  y = 52 + Co().TheNotchY;
  depth = -40;
  mask_index = spr_moneyBox;
  if (Co().ShieldUIIsOn == 1) {
    // With the shield box on, the counter sits at x 627 instead of 600.
    ExtraPosX = 27;
    x += ExtraPosX;
  }
  arm(spinRays, 2);
}

void ShopButton::onTimer(int slot) {
  if (slot == bounceGemCounter) {
    shrinkGemIcon();
    return;
  }
  if (slot != spinRays) return;
  // The two angles turn in opposite directions by one degree every 2 frames, so a full turn takes
  // 720 frames.
  rot += 1;
  rot2 -= 1;
  arm(spinRays, 2);
}

void ShopButton::onTap() {
  const boostersButton* shopButton = rt::world().first<boostersButton>();
  if (Co().ShowTopUI != 1 || !mainScreenWaits() || !shopButton || !shopButton->visible) return;
  openShop();
}

void ShopButton::gemLanded() {
  // Gems landing close together add up: two before the first shrink give a size of 1.30 and a
  // shrink of 0.12.
  CashSize += 0.15;
  CashShrink += 0.06;
  arm(bounceGemCounter, 5);
}

void ShopButton::shrinkGemIcon() {
  // Until the icon is back to size this arms the timer again and returns, so the sparkles burst
  // once, at the end of the shrink.
  if (!tower::iconShrunkBack(CashSize, CashShrink)) return arm(bounceGemCounter, tower::iconShrinkEvery);
  for (int i = 0; i < 4; ++i)
    emitParticles(Art().SnameM33, x + tower::uniform(-100, 100), tower::uniform(20, y + 100), Art().ShinesP);
}

void ShopButton::onDraw(rt::Draw& d) {
  if (Co().ShowTopUI != 1) return;
  const Vegas* v = rt::world().first<Vegas>();
  const GoldDraw* gd = rt::world().first<GoldDraw>();
  const double bump = gd ? gd->GemBaseBonusY : 0;
  // Without a Vegas instance the offsets are 0 and the scale is 1, which draws the counter in its
  // plain place. The size stretches only the box's width.
  const double uix = v ? v->GemUIX : 0, size = v ? v->GemBlackUISize : 1;
  d.sprite(v ? v->GemBackSpr : spr_gemBox, 0, {x + uix, y + bump}, {.scale = {size, 1}});
  // The "+" offers the shop: it is drawn only while the shop can be opened from here.
  const boostersButton* shopButton = rt::world().first<boostersButton>();
  if (shopButton && shopButton->visible)
    d.sprite(spr_gemPlus, 0, {x + plusDx - (v ? v->GemPlusX : 0), y + bump});
  // The gems still flying are not in the box yet: the count rises as they land.
  const double shown = std::max(0.0, Co().Diamonds - gemsInFlight());
  // The font follows the count shown, not the gems owned: 9,999 is drawn in font27 and 10,000 in
  // font23, so it can change while gems land.
  d.setFont(shown >= smallFontFrom ? Font::font23 : Font::font27);
  d.setHalign(rt::HAlign::center);
  draw_outlineSoft(d, x + uix + (v ? v->GemTextX : 0), y + textDy + bump, groupedWholeText(shown));
  const rt::Point gem{x + gemIconDx + (v ? v->ActualGemX : 0), y - 2 + bump};
  d.sprite(spr_diamondLines, 0, gem, {.scale = rt::uniform(rayScale), .angle = rot, .alpha = rayAlpha});
  d.sprite(spr_diamondLines, 0, gem, {.scale = rt::uniform(rayScale), .angle = rot2, .alpha = rayAlpha2});
  d.sprite(spr_Diamond, 0, gem, {.scale = rt::uniform(gemIconScale * CashSize)});
  d.sprite(spr_gemsTitle, 0, {x + uix, y + titleDy + bump});
}
