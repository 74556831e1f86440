/*
 * Sells one multiplier step for a watched video or for gems. Both ways end in takeAdMultiplierStep
 * and an icon refresh, but only the video adds to the watched counters and to AdCombo. The buttons
 * take their height from the panel when they are created, and the video button also looks for the
 * gem button then, so the gem button has to be made first.
 */
#include "shop/ad_multiplier/ad_multiplier_buttons.h"

#include "presentation/focus_panel.h"
#include "presentation/fonts.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/ad_multiplier/ad_multiplier_step.h"
#include "shop/ad_multiplier/three_times_ad.h"
#include "shop/ad_multiplier/three_times_tem.h"
#include "shop/adverts/ad_combo_bonus.h"
#include "shop/payment/gem_price.h"
#include "state/achievement_progress.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/telemetry.h"

namespace {
constexpr int showFrames = 2;
constexpr double gemDx = -55, priceDx = 25, priceDy = -22, discountAbove = 62;

bool goldCard() { return Co().GoldCreditCardOn == 1; }
// Read once, as a button is created; a panel that moves later has to shift its buttons itself, as
// riseForOffers does.
double panelY() {
  const threeTimesTem* panel = rt::world().first<threeTimesTem>();
  return panel ? panel->y : threeTimesTem::restY;
}
void refreshIcons() {
  rt::world().forEach<threeTimesAd>([](threeTimesAd& icon) {
    icon.refreshAdMultiplierIcon();
    icon.refreshAdMultiplierDigits();
  });
}
}  // namespace

watchAdButton::watchAdButton() : AdButtonParent(spr_watchAdButton, spr_watchAdButtonLoading) {}

void watchAdButton::onCreate() {
  AdButtonParent::onCreate();
  // 365 when alone, 365 + 135 = 500 beside the gem button at 175.
  x = homeX + (rt::world().first<goldAdMultiplierButton>() ? besideGems : 0);
  y = panelY() + belowPanel + (goldCard() ? goldCardLower : 0);
}

bool watchAdButton::takesTap() { return windowWaits<threeTimesTem>(); }

void watchAdButton::grantAdMultiplierStep() {
  // Comes first because it raises AdCombo, which AdComboBonus tests below. A paid bonus saves by
  // itself, so Saving is called here only when there was none.
  countMultiplierVideo();
  refreshAdButtonReady();
  if (!AdComboBonus()) Co().Saving();  // the popup holds the panel Busy
}

// With the panel gone the count waits for the next moment the combo is tested.
std::function<void()> watchAdButton::rewardOnceGone() {
  // The lambda captures nothing: it runs after this button has been destroyed, so it may use only
  // static code and the Controller.
  return [] {
    countMultiplierVideo();
    Co().Saving();
  };
}

void watchAdButton::countMultiplierVideo() {
  Controller& c = Co();
  // The total goes up before it is reported, and the achievements wait for
  // announceAchievementProgress.
  countTowardAchievement(c.TotalAdsWatched, 1, AchievementRecompute::later);
  c.TotalAdsIHaveWatched += 1;
  scr_ADPath(c.TotalAdsIHaveWatched);
  scr_fireStoreSend("Total ADs Watched", c.TotalAdsWatched);
  fb_send("I Watched A Video");
  announceAchievementProgress();
  c.AdCombo += 1;
  takeAdMultiplierStep(AdStepPaidBy::video);
  refreshIcons();  // the next video is asked for by the video flow
}

void goldAdMultiplierButton::onCreate() {
  sprite_index = spr_goldAdMultiplierButton;
  image_speed = 0;
  visible = false;
  x = homeX;
  y = panelY() + belowPanel + (goldCard() ? goldCardLower : 0);
  // Worked out once, at creation; the payment and the drawn figure both use this stored value.
  Price = goldCardGemPrice(price);
  arm(show, showFrames);
}

void goldAdMultiplierButton::onStep() {
  bump.step();
  image_xscale = image_yscale = bump.size;
}

void goldAdMultiplierButton::onTimer(int slot) {
  if (slot == show) visible = true;
}

void goldAdMultiplierButton::onTap() {
  threeTimesTem* panel = rt::world().first<threeTimesTem>();
  if (!panel || panel->State != Focus::Wait) return;
  // With enough gems this leads to grantGemPurchase; with too few, to the gem shop set up by
  // gemShopHost.
  buyWithGems(Price);
}

// Only a tap that pays presses the button.
void goldAdMultiplierButton::grantGemPurchase() {
  bump.press();
  playEffectSound("snd_Buying");
  playEffectSound("snd_tapSound");
  buyAdMultiplierStep();
}

GemShopHost goldAdMultiplierButton::gemShopHost() {
  threeTimesTem* panel = rt::world().first<threeTimesTem>();
  return {.par = panel, .holdNow = panel};
}

void goldAdMultiplierButton::buyAdMultiplierStep() {
  takeAdMultiplierStep(AdStepPaidBy::gems);
  refreshIcons();
}

void goldAdMultiplierButton::onDraw(rt::Draw& d) {
  if (goldCard()) d.sprite(spr_creditCardDiscountBlackUI, 0, {x, y - discountAbove});
  drawSelf(d);
  // Offset and size follow the press bump: at a scale of 1.1 the gem sits 60.5 px to the left and
  // is drawn at 0.77.
  d.sprite(spr_Diamond, 0, {x + gemDx * image_xscale, y - 4}, {.scale = rt::uniform(0.7 * image_xscale)});
  d.setFont(Font::font35);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x + priceDx, y + priceDy, realText(Price));
}
