/*
 * Lets a video shorten a running renovation. A tap on the badge creates the skip panel over the
 * waiting renovation panel, and that panel makes the video button. The button pays either through
 * grantRenovationSkipAd, which also hands the skip to the panel for its result, or through the
 * function from rewardOnceGone, which needs neither panel nor button.
 */
#include "shop/time_skips/prestige_build_ad.h"

#include "growth/renovation/prestige_button.h"
#include "growth/renovation/prestige_tem.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "shop/time_skips/late_skip.h"
#include "shop/time_skips/time_skip.h"
#include "state/controller.h"
#include "state/telemetry.h"
#include "tower/play/tower_geometry.h"

namespace {
constexpr double renovationRuns = 1;  // PrestigeBuilding while the countdown runs
}  // namespace

void PrestigeBuildAd::onCreate() {
  sprite_index = spr_prestigeAdButton;
  image_speed = 0;
  depth = homeDepth;
  image_xscale = image_yscale = homeScale;
}

void PrestigeBuildAd::onTap() {
  if (!windowWaits<PrestigeTem>()) return;
  rt::world().create<PrestigeAdTem>(TimeSkipAdTem::panelX, 0, PrestigeAdTem::offer.depth);
}

void PrestigeAdTem::setOpenerState(Focus state) {
  if (PrestigeTem* panel = rt::world().first<PrestigeTem>()) panel->State = state;
}

rt::Instance* PrestigeAdTem::makeVideoButton() {
  return rt::world().create<PrestigeAdButton>(videoX, videoY, offer.videoDepth);
}

PrestigeAdButton::PrestigeAdButton() : AdButtonParent(spr_watchAdButton, spr_watchAdButtonLoading) {}

void PrestigeAdButton::grantRenovationSkipAd() {
  Controller& c = Co();
  rt::World& w = rt::world();
  countWatchedVideo();
  // Taken once and kept, because the call raises the bonus: a second one would return 60 seconds
  // more than the panel showed.
  const double skip = takeTimeSkipForVideo();
  scr_Anal("AD Watched", "Ad Watch(Prestige BUILD)");
  c.Saving();
  if (PrestigeAdTem* panel = w.first<PrestigeAdTem>()) panel->rewardWith(skip);
  if (PrestigeButton* b = w.first<PrestigeButton>()) b->skipRenovationByAd(skip);
}

std::function<void()> PrestigeAdButton::rewardOnceGone() {
  return [] {
    countWatchedVideo();
    PrestigeButton* b = rt::world().first<PrestigeButton>();
    // Tested before takeTimeSkipForVideo, so a video that ends after the renovation leaves the
    // bonus and level as they were.
    if (!b || Co().PrestigeBuilding[tower::liveHotel] != renovationRuns) return skipVideoTooLate();
    const double skip = takeTimeSkipForVideo();
    scr_Anal("AD Watched", "Ad Watch(Prestige BUILD)");
    Co().Saving();
    b->skipRenovationByAd(skip);
  };
}
