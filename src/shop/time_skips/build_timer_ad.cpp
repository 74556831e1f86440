/*
 * Offers a video that shortens the construction of a floor. The badge follows its floor and opens
 * the panel, which creates the video button. The reward has two routes: grantBuildSkipAd closes
 * the panel with the result, while rewardOnceGone makes a callback that works without the panel.
 */
#include "shop/time_skips/build_timer_ad.h"

#include "growth/building/building_draw.h"
#include "presentation/focus_panel.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "shop/time_skips/late_skip.h"
#include "shop/time_skips/time_skip.h"
#include "state/controller.h"
#include "tower/play/tower_geometry.h"

void BuildTimerAd::onCreate() {
  sprite_index = spr_buildTimerAd;
  image_speed = 0;
}

void BuildTimerAd::onStep() {
  x = Co().curFloors[tower::liveHotel] == 0 ? firstFloorX : homeX;
  // Recomputed on each step, so the badge stays with its floor as the floor's base line moves.
  y = tower::floorBaseLine(idd) + aboveBaseLine;
}

void BuildTimerAd::onTap() {
  // Taps at 215 or higher up belong to the top bar, even when the badge has moved beneath it.
  if (!mainScreenWaits() || rt::world().fingerY() <= topBarBottom) return;
  rt::world().create<BuildTimerAdTem>(TimeSkipAdTem::panelX, 0, BuildTimerAdTem::offer.depth)->idd = idd;
}

rt::Instance* BuildTimerAdTem::makeVideoButton() {
  return rt::world().create<builderTimerAdButton>(videoX, videoY, offer.videoDepth);
}

builderTimerAdButton::builderTimerAdButton() : AdButtonParent(spr_watchAdButton, spr_watchAdButtonLoading) {}

void builderTimerAdButton::grantBuildSkipAd() {
  Controller& c = Co();
  rt::World& w = rt::world();
  countWatchedVideo();
  // Taken once and kept: taking it also grows the bonus, so a second call could give another
  // amount than the panel showed.
  const double skip = takeTimeSkipForVideo();
  c.Saving();
  if (BuildTimerAdTem* panel = w.first<BuildTimerAdTem>()) panel->rewardWith(skip);
  if (BuildingDraw* b = w.first<BuildingDraw>()) b->skipConstructionByAd(skip);
}

// The skip goes to the construction the panel was for, while it still runs.
std::function<void()> builderTimerAdButton::rewardOnceGone() {
  // The floor is copied now, because the panel may no longer exist when the callback runs.
  const BuildTimerAdTem* panel = rt::world().first<BuildTimerAdTem>();
  const int floor = panel ? panel->idd : -1;
  return [floor] {
    countWatchedVideo();
    BuildingDraw* b = rt::world().first<BuildingDraw>();
    // Tested before the skip is taken, so a late video is counted but uses up no skip, and a
    // different floor's construction is not shortened.
    if (!b || b->idd != floor) return skipVideoTooLate();
    const double skip = takeTimeSkipForVideo();
    Co().Saving();
    b->skipConstructionByAd(skip);
  };
}
