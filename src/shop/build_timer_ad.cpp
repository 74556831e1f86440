/*
 * Carries the video offer for a running construction from the badge to the reward. A tap on the
 * badge opens the panel, which makes the main screen Busy; the close and video buttons come only
 * once the panel has landed. The reward raises the skip bonus, starts the panel's exit and
 * shortens the construction. The main screen gets Wait back in onPanelGone, not when the close
 * begins.
 */
#include "shop/build_timer_ad.h"

#include "growth/building/building_draw.h"
#include "presentation/focus_panel.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/controller.h"
#include "state/telemetry.h"
#include "tower/play/tower_geometry.h"

namespace {
constexpr double panelDepth = -40, buttonDepth = -41;
}  // namespace

void BuildTimerAd::onCreate() {
  sprite_index = spr_buildTimerAd;
  image_speed = 0;
}

void BuildTimerAd::onStep() {
  x = Co().curFloors[tower::liveHotel] == 0 ? firstFloorX : homeX;
  // Worked out anew each step, so the badge follows a change of idd or of the floor's line.
  y = tower::floorBaseLine(idd) + aboveBaseLine;
}

void BuildTimerAd::onTap() {
  // Taps higher than 215 are ignored even on the badge, as that band belongs to the top bar.
  if (!mainScreenWaits() || rt::world().fingerY() < topBarBottom) return;
  rt::world().create<BuildTimerAdTem>(x, y, panelDepth)->idd = idd;
}

void BuildTimerAdTem::onCreate() {
  AdTemParent::onCreate();
  sprite_index = spr_buildTimerAdTem;
  depth = panelDepth;
  setMainScreenState(Focus::Busy);
}

void BuildTimerAdTem::onPanelLanded() {
  makeCloseButton(x + closeDx, y + closeDy);
  auto* b = rt::world().create<BuildTimerAdButton>(x, y + videoDy, buttonDepth);
  myVideoButton = b->id;
}

void BuildTimerAdTem::onDraw(rt::Draw& d) {
  PopupVeil(d, DarkAlpha, veil::standard);
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = Alpha});
}

void BuildTimerAdTem::closePanel() {
  // An exit already under way is left alone, so a reward that arrives during it does not start
  // another.
  if (Phase >= exitRequested) return;
  if (rt::Instance* b = rt::world().find(myVideoButton)) b->destroy();
  myVideoButton = rt::noInstance;
  AdTemParent::closePanel();
}

void BuildTimerAdTem::onPanelGone() {
  setMainScreenState(Focus::Wait);
  destroy();
}

BuildTimerAdButton::BuildTimerAdButton()
    : AdButtonParent(spr_buildTimerAdButton, spr_buildTimerAdButtonLoading) {}

bool BuildTimerAdButton::takesTap() { return windowWaits<BuildTimerAdTem>(); }

void BuildTimerAdButton::grantBuildSkipAd() {
  Controller& c = Co();
  rt::World& w = rt::world();
  countWatchedVideo();
  scr_Anal("AD Watched", "Ad Watch(Build Timer)");
  c.BuildTimerAdsBonusMin += 1;
  // Keeps the minutes in 0..59: 59 plus this video's one becomes 0, with one more hour.
  if (c.BuildTimerAdsBonusMin >= 60) {
    c.BuildTimerAdsBonusMin = 0;
    c.BuildTimerAdsBonusHours += 1;
  }
  c.BuildTimerAdsLv += 1;
  c.AdCombo += 1;
  // Saved before the panel and the construction are looked up, so the counters are kept even when
  // neither is there.
  c.Saving();
  if (BuildTimerAdTem* panel = w.first<BuildTimerAdTem>()) {
    panel->RewardReceived = 1;
    panel->closePanel();
  }
  // Comes after the bonus was raised, so the skip includes this video's minute.
  if (BuildingDraw* b = w.first<BuildingDraw>()) b->skipConstructionByAd();
}
