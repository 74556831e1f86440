/*
 * Shows the rate prompt over a veil and holds the main screen Busy until it has gone. The close
 * button appears once the panel has landed, and closing grants the gift if the game was rated.
 */
#include "journey/build_timer_rate_ad_tem.h"

#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "runtime/draw/draw.h"
#include "state/controller.h"
#include "tower/play/front_page_ads.h"

void BuildTimerRateAdTem::onCreate() {
  temParent::onCreate();
  sprite_index = spr_rateGameTem;
  setMainScreenState(Focus::Busy);
  Co().Saving();
}

void BuildTimerRateAdTem::onPanelLanded() { makeCloseButton(x + closeDx, y + closeDy); }

void BuildTimerRateAdTem::onDraw(rt::Draw& d) {
  PopupVeil(d, DarkAlpha, veil::standard);
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = Alpha});
}

void BuildTimerRateAdTem::closePanel() {
  // A repeated close stops here, so it cannot grant the gift twice.
  if (Phase >= exitRequested) return;
  if (Co().RatedGame == 1) grantRatingGift();
  // Saved after the grant, so the save includes the gift.
  Co().Saving();
  temParent::closePanel();
}

void BuildTimerRateAdTem::onPanelGone() {
  resumeMainScreenIn(15);
  destroy();
}
