/*
 * Sells one shield kind for gems and books the purchase as marks on the controller. onShow places
 * and prices the row from idd and specialID; onTap checks, then hands Price to buyWithGems, and
 * grantGemPurchase records what was bought. The marks wait until scr_shieldTiming and
 * scr_shieldCDSet turn them into dates, and the button's sprite follows the cooldown flag.
 */
#include "attack/shields/shield_buy_button.h"

#include "attack/shields/artifacts_tem.h"
#include "attack/shields/shield_kind.h"
#include "journey/daily_rewards/daily_master.h"
#include "presentation/count_icons.h"
#include "presentation/fonts.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/toasts.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/services/platform.h"
#include "shop/payment/gem_price.h"
#include "state/amount_text.h"
#include "state/controller.h"

namespace {

constexpr int askWebTimeFrames = 2;
// Texts hang from their y: these lift them onto the row's middle.
constexpr double daysX = 170, shieldX = 115, shieldScale = 1.5, daysDy = -21, textDy = -14;

bool onCooldown(int kind) {
  return kind >= 1 && kind <= shieldKinds && Co().ShieldBuyIsOnCooldown[kind] == 1;
}

}  // namespace

std::string shieldTimeText(double days, double hours, double minutes) {
  return timePartText(days, "d ") + timePartText(hours, "h ") + (days > 0 ? "" : timePartText(minutes, "m "));
}

void ShieldBuyButton::onCreate() {
  sprite_index = spr_shieldBuyButton;
  depth = buttonDepth;
  ShownLater::onCreate();
}

void ShieldBuyButton::onShow() {
  const auto* shop = rt::world().find<ArtifactsTem>(specialID);
  x = rowX;
  // Rows are stacked by kind from the shop's y: at 550, kind 1 lands at 423, kind 2 at 606 and
  // kind 3 at 789.
  y = (shop ? shop->y : ArtifactsTem::restY) + firstDy + rowStep * (idd - 1);
  Price = goldCardGemPrice(shieldKind(idd).price);
  refreshShieldBuyButton();
}

void ShieldBuyButton::refreshShieldBuyButton() {
  sprite_index = onCooldown(idd) ? spr_shieldBuyButton_Cooldown : spr_shieldBuyButton;
}

void ShieldBuyButton::onTap() {
  const auto* shop = rt::world().find<ArtifactsTem>(specialID);
  if (!visible || !shop || shop->State != Focus::Wait) return;
  // Kinds outside 1..shieldKinds read the empty row with 0 days, so they stop here, before a
  // purchase could index the cooldown arrays with them.
  if (shieldKind(idd).days == 0 || onCooldown(idd)) return;
  bump.press();
  if (!rt::world().platform().device->isOnline()) {
    showToast<ConnectionErrorUI>();
    return;
  }
  buyWithGems(Price);
}

// Paid and marked at once and saved; the web clock is asked at once for the time the
// shield and the cooldown start from.
void ShieldBuyButton::grantGemPurchase() {
  Controller& c = Co();
  playEffectSound("snd_tapSound");
  playEffectSound("snd_Buying");
  // Adds rather than sets, so kinds bought before the next clock answer are summed: 1 day and 3
  // days wait as 4.
  c.ShieldDaysAddition += shieldKind(idd).days;
  c.CanChangeShieldEndDate = 1;
  // This flag blocks a second purchase at once, while SetShieldCD asks scr_shieldCDSet for the end
  // date. That function sets a pending date instead of counting down, so an old end date cannot
  // clear the new cooldown.
  c.ShieldBuyIsOnCooldown[idd] = 1;
  c.SetShieldCD[idd] = 1;
  refreshShieldBuyButton();
  if (DailyMaster* clock = rt::world().first<DailyMaster>()) clock->pollWebTimeIn(askWebTimeFrames);
}

// The shop is held by this tap alone, and given back by the instant shop.
GemShopHost ShieldBuyButton::gemShopHost() {
  return {.place = InstantShopPlace::shieldBuy, .holdNow = rt::world().find<ArtifactsTem>(specialID)};
}

void ShieldBuyButton::onDraw(rt::Draw& d) {
  if (!visible) return;
  const Controller& c = Co();
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(bump.size)});
  d.sprite(spr_shieldSmall, 0, {shieldX, y}, {.scale = rt::uniform(shieldScale)});
  d.setHalign(rt::HAlign::left);
  d.setFont(Font::font35);
  draw_outline(d, daysX, y + daysDy, realText(shieldKind(idd).days) + "d");
  d.setHalign(rt::HAlign::center);
  d.setFont(Font::font23);
  if (onCooldown(idd)) {
    draw_outline(
        d, x, y + textDy,
        shieldTimeText(c.DrawShieldCD_Days[idd], c.DrawShieldCD_Hours[idd], c.DrawShieldCD_Mins[idd]));
  } else {
    const std::string price = realText(Price);
    // The icon is drawn first, and its return value places the price text.
    draw_outline(d, drawCountIcon(d, Counts::gems, x, y + textDy, price), y + textDy, price);
  }
}
