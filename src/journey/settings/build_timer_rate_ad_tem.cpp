/*
 * Runs the rate prompt from its slide-in to the gift and the slide-out. The two answer buttons
 * exist only between onPanelLanded and closePanel, and the panel keeps their ids to remove them.
 * Both answers end in the same answer function, which closes the prompt and then saves, so
 * whatever the close granted is in that save. The main screen gets its focus back only after
 * onPanelGone.
 */
#include "journey/settings/build_timer_rate_ad_tem.h"

#include "inventory/boosting_booth_icon.h"
#include "journey/settings/store_page.h"
#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/toasts.h"
#include "runtime/draw/draw.h"
#include "shop/packs/diamond_shooter_fx.h"
#include "state/controller.h"
#include "state/telemetry.h"
#include "tower/play/front_page_ads.h"

namespace {

BuildTimerRateAdTem* ratePrompt() { return rt::world().first<BuildTimerRateAdTem>(); }

void answer() {
  if (BuildTimerRateAdTem* prompt = ratePrompt()) prompt->closePanel();
  Co().Saving();
}

}  // namespace

void BuildTimerRateAdTem::onCreate() {
  initPanelSlide();
  sprite_index = spr_rateGameTem;
  setMainScreenState(Focus::Busy);
  State = Focus::Wait;
  Co().Saving();  // offered: the gift comes even if the game ends before an answer
  TargetY = restY;
  depth = homeDepth;
}

void BuildTimerRateAdTem::onPanelLanded() {
  rt::World& w = rt::world();
  rate_ = w.create<builderTimerRateAdButton>(builderTimerRateAdButton::homeX, builderTimerRateAdButton::homeY,
                                             builderTimerRateAdButton::homeDepth)
              ->id;
  decline_ = w.create<NoLoveButton>(NoLoveButton::homeX, NoLoveButton::homeY, NoLoveButton::homeDepth)->id;
}

void BuildTimerRateAdTem::onDraw(rt::Draw& d) {
  PopupVeil(d, DarkAlpha, veil::standard);
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = Alpha});
  // The texts take neither Size nor Alpha, so they wait until the panel is at rest and vanish as
  // it leaves.
  if (Phase != atRest) return;
  d.setFont(Font::font27);
  draw_outline2(d, x, y - 150, "Rate us in the store!", rt::Colour::white);
  d.setFont(Font::font23);
  draw_outline2(d, x, y - 40, "A gift for your answer:", rt::Colour::white);
  draw_outline2(d, x, y + 10, "50 gems, a 5 minute x10 booster", rt::Colour::white);
  draw_outline2(d, x, y + 50, "and a Treasure chest", rt::Colour::white);
}

void BuildTimerRateAdTem::closePanel() {
  // A second tap during the slide-out stops here, so the gift and the gem shower cannot come
  // twice.
  if (Phase >= exitRequested) return;
  rt::World& w = rt::world();
  // The ids are looked up again because a button may be gone already, or never created if the
  // panel closes before it lands.
  for (rt::InstanceId b : {rate_, decline_}) {
    if (rt::Instance* in = w.find(b)) in->destroy();
  }
  rate_ = decline_ = rt::noInstance;
  temParent::closePanel();
  // The gift hangs on RatedGame alone, not on which answer was tapped.
  if (Co().RatedGame == 1) grantRatingGift();
  if (!w.first<GoldChestInventory>()) w.create<GoldChestInventory>(0, 0, 0);
  // Refreshed after the grant so that the icon takes the new items into account.
  if (BoostingBoothIcon* icon = w.first<BoostingBoothIcon>()) icon->refreshInventoryTick();
  showerGems(giftShots);
}

void BuildTimerRateAdTem::onPanelGone() {
  resumeMainScreenIn(handBackFrames);
  destroy();
}

void builderTimerRateAdButton::onCreate() { sprite_index = spr_rateGameButton; }

void builderTimerRateAdButton::onTap() {
  scr_walkPath("App Rated");
  fb_send("App Rate");
  scr_fireStoreSend("I RATED", "YES");
  openGameStorePage();
  answer();
}

void NoLoveButton::onCreate() { sprite_index = spr_noLoveButton; }

void NoLoveButton::onTap() {
  scr_fireStoreSend("I RATED", "NO");
  scr_Anal("App Rated", "Not App Rate");
  answer();
}
