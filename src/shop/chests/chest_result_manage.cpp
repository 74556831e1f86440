/*
 * Shows the result screen after a chest, with a video that brings another one. The screen starts
 * Busy and is completed by timers: first the video button, then the close button together with the
 * Wait state. A plain close hands control back to what lies beneath. A watched video raises the
 * counts, opens a Treasure chest and sets IWantToReWatch, which makes closePanel skip that
 * hand-back.
 */
#include "shop/chests/chest_result_manage.h"

#include <algorithm>

#include "inventory/chests/chest_backdrop.h"
#include "inventory/chests/pending_chest.h"
#include "inventory/chests/solo_chest_opening.h"
#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/x_button2.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "shop/adverts/ad_combo_bonus.h"
#include "shop/chests/panels_under_chest.h"
#include "state/achievement_progress.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/telemetry.h"

namespace {
constexpr rt::Point back{rt::screenMidX, 455}, multiText{377, 367}, rays{rt::screenMidX, 545},
    tab{rt::screenMidX, 1050};
constexpr double chestAbove = 40, chestPulse = 1.3, wideRays = 1.25;
constexpr double barLeft = rt::screenMidX - 525.0 / 2, barHigh = 38, barPerVideo = 175, barDy = -19;
constexpr double tabChestDx = 300, tabChestScale = 0.6, tabRaysScale = 0.35, comboTextDy = -2;
}  // namespace

void chestResultManage::onCreate() {
  State = Focus::Busy;
  IWantToReWatch = 0;
  depth = screenDepth;
  arm(showRewatchButton, rewatchFrom);
}

void chestResultManage::onTimer(int slot) {
  rt::World& w = rt::world();
  switch (slot) {
    case showRewatchButton:
      myRewatchButton = w.create<reWatchAdButton>(reWatchAdButton::placeX, reWatchAdButton::placeY,
                                                  reWatchAdButton::buttonDepth)
                            ->id;
      // Armed only here, so the close button comes after the video button and the screen stays
      // Busy until then.
      arm(enableResultClose, closeAfterRewatch);
      break;
    case enableResultClose: {
      State = Focus::Wait;
      X_Button2* close = w.create<X_Button2>(closeX, closeY, X_Button2::defaultDepth);
      close->image_xscale = close->image_yscale = closeScale;
      // The close button carries this screen's id, and its own id is kept below so that closePanel
      // can remove it.
      close->specialID = id;
      myXButton = close->id;
      break;
    }
    default: FocusPanel::onTimer(slot);
  }
}

void chestResultManage::closePanel() {
  rt::World& w = rt::world();
  // Both lookups are tested, since a close can come before the timers have made the buttons, or
  // after one has gone.
  if (auto* b = w.find<reWatchAdButton>(myRewatchButton)) b->destroy();
  if (auto* b = w.find<X_Button2>(myXButton)) b->destroy();
  // Stops the steps still pending, so no button is made for a screen that is closing.
  disarm(showRewatchButton);
  disarm(enableResultClose);
  // After a rewatch neither call runs, because the new chest is already opening. Otherwise the
  // panels beneath get Wait, and the main screen is resumed only when there were none to take it.
  if (IWantToReWatch == 0 && !setPanelsUnderChestState(Focus::Wait)) resumeMainScreenIn(handBackFrames);
  destroy();
}

void chestResultManage::onDraw(rt::Draw& d) {
  const Controller& c = Co();
  const auto [rot, rot2] = sharedRayAngles();
  PopupVeil(d, 1, {darkAlpha, darkAlpha});
  d.sprite(spr_compoundChestBackUI, 0, back);
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  // The multiplier its video raises the chests to.
  draw_outline(d, multiText.x, multiText.y, "x" + realText(c.GoldChestCompoundMulti + 1));
  // The large rays use a half and a third of the shared angles, so they turn more slowly than
  // those behind the small chest, which use them whole.
  d.sprite(spr_cinemaAds, 0, rays, {.angle = rot / 2, .alpha = 0.3});
  d.sprite(spr_cinemaAds, 0, rays, {.scale = rt::uniform(wideRays), .angle = rot2 / 3, .alpha = 0.15});
  d.sprite(spr_comboChest, 0, {rays.x, rays.y - chestAbove},
           {.scale = rt::uniform(chestPulse * sharedPulse())});
  d.sprite(spr_bonusAdTab_Reward, 0, tab);
  // Only the fill is limited: a count of 2 gives 2 * 175 = 350 of the 525 width and 5 stops at
  // 525, while the text below takes the raw count.
  const double combo = std::clamp(c.AdCombo, 0.0, adComboForBonus);
  if (combo > 0)
    d.spritePart(spr_bonusAdTab_GreenBar, 0, {0, 0, combo * barPerVideo, barHigh}, {barLeft, tab.y + barDy});
  const rt::Point tabChest{tab.x + tabChestDx - 30, tab.y};
  d.sprite(spr_cinemaAds, 0, tabChest, {.scale = rt::uniform(tabRaysScale), .angle = rot, .alpha = 0.3});
  d.sprite(spr_cinemaAds, 0, tabChest, {.scale = rt::uniform(tabRaysScale), .angle = rot2, .alpha = 0.3});
  d.sprite(spr_comboChest, 0, tabChest, {.scale = rt::uniform(tabChestScale)});
  draw_outline(d, tab.x, tab.y + comboTextDy, realText(c.AdCombo) + "/3");
}

reWatchAdButton::reWatchAdButton() : AdButtonParent(spr_watchAdButton, spr_watchAdButtonLoading) {}

void reWatchAdButton::onCreate() {
  AdButtonParent::onCreate();
  // Hidden until the show slot runs 2 frames later; the other slots go on to the parent in
  // onTimer.
  visible = false;
  arm(show, 2);
}

void reWatchAdButton::onTimer(int slot) {
  if (slot == show)
    visible = true;
  else
    AdButtonParent::onTimer(slot);
}

void reWatchAdButton::onDraw(rt::Draw& d) {
  drawSelf(d);
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x, y - textAbove, "Watch Again");
}

void reWatchAdButton::grantRewatchChestAd() {
  // Must come before the chest is opened, since that call does the saving and nothing else here
  // does.
  countRewatchVideo();
  openChestNow(ChestKind::Treasure, true);  // saves the raised counts with the chest it keeps
  if (chestResultManage* screen = rt::world().first<chestResultManage>()) {
    // Set before closePanel, which reads it; the other way round the screen beneath would be given
    // back while the new chest opens.
    screen->IWantToReWatch = 1;
    screen->closePanel();
  }
}

std::function<void()> reWatchAdButton::rewardOnceGone() {
  // Captures nothing, as the button may no longer exist when this runs. The chest is put aside for
  // later instead of being opened over whatever is on screen by then.
  return [] {
    countRewatchVideo();
    keepChestForLater(ChestKind::Treasure, true);
  };
}

// Shared by both reward paths, so a video counts the same whether or not the button is still
// there. AdCombo is not raised here; the true passed along with the chest marks it as an advert's.
void reWatchAdButton::countRewatchVideo() {
  Controller& c = Co();
  countTowardAchievement(c.TotalAdsWatched, 1);
  c.GoldChestCompoundMulti += 1;
  c.TotalAdsIHaveWatched += 1;
  scr_Anal("AD Watched", "Ad Watch(VIP)");
  // Gets the total with this video already in it, so the increment has to stay above.
  scr_ADPath(c.TotalAdsIHaveWatched);
  c.GoldChestAdsWatched += 1;
}
