/*
 * Runs the shop icon of the bottom bar and the gem counter of the top bar. The counter keeps two
 * timers going: one turns the shared ray angles, the other shrinks the gem icon after gemLanded
 * has enlarged it. Drawing takes its offsets from Vegas and GoldDraw when they exist and falls
 * back to plain values when they do not.
 */
#include "shop/shop_buttons.h"

#include <algorithm>

#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/common/chance.h"
#include "tower/common/icon_shrink.h"
#include "tower/hud/diamond.h"
#include "tower/hud/gold_draw.h"
#include "tower/play/vegas.h"

void boostersButton::onCreate() {
  sprite_index = spr_shopIcon;
  x = 53;
  y = 1210;
  depth = -28;
  visible = false;
  unlockShopButton();
}

// Only ever shows the button, so calling it again does no harm.
void boostersButton::unlockShopButton() {
  if (Co().ShopUnlocked == 1) visible = true;
}

void ShopButton::onCreate() {
  x = 600;
  y = 52 + Co().TheNotchY;
  depth = -40;
  if (Co().ShieldUIIsOn == 1) {
    ExtraPosX = 27;
    x += ExtraPosX;
  }
  // The timer is armed again on each firing; without that the rays would stop after one step.
  arm(spinRays, 2);
}

void ShopButton::onTimer(int slot) {
  if (slot == bounceGemCounter) {
    shrinkGemIcon();
    return;
  }
  if (slot != spinRays) return;
  // One degree every 2 frames, with the two angles turning in opposite directions.
  rot += 1;
  rot2 -= 1;
  arm(spinRays, 2);
}

// Gems landing close together add up, in size and in shrink speed. Each one also sets the wait
// back to 5 frames.
void ShopButton::gemLanded() {
  CashSize += 0.15;
  CashShrink += 0.06;
  arm(bounceGemCounter, 5);
}

void ShopButton::shrinkGemIcon() {
  // Keeps rearming until the icon is back to its size, so the sparkles below come once per bounce.
  if (!tower::iconShrunkBack(CashSize, CashShrink)) return arm(bounceGemCounter, tower::iconShrinkEvery);
  for (int i = 0; i < 4; ++i)
    emitParticles(Art().SnameM33, x + tower::uniform(-100, 100), tower::uniform(20, y + 100), Art().ShinesP);
}

void ShopButton::onDraw(rt::Draw& d) {
  const Vegas* v = rt::world().first<Vegas>();
  const GoldDraw* gd = rt::world().first<GoldDraw>();
  const double bump = gd ? gd->GemBaseBonusY : 0;
  const double uix = v ? v->GemUIX : 0, size = v ? v->GemBlackUISize : 1;
  d.sprite(v ? v->GemBackSpr : spr_gemBox, 0, {x + uix, y + bump}, {.scale = {size, 1}, .alpha = 0.75});
  d.setFont(Font::font27);
  d.setHalign(rt::HAlign::center);
  // The gems still flying are not in the box yet: the count rises as they land.
  const double shown = std::max(0.0, Co().Diamonds - gemsInFlight());
  draw_outlineSoft(d, x + uix + (v ? v->GemTextX : 0), y - 14 + bump, groupedWholeText(shown));
  // The resting scale is 0.8; one landed gem lifts it to 0.8 * 1.15 = 0.92.
  const double icon = 0.8 * CashSize;
  d.sprite(spr_Diamond, 0, {x - 80 + (v ? v->ActualGemX : 0), y - 2 + bump}, {.scale = rt::uniform(icon)});
}
