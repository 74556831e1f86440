/*
 * Runs down one floor's construction in the Controller's hours, minutes and seconds, which the
 * drawing reads too. The one-second tick, the time taken off and the gem finish all end in
 * completeConstruction, which marks the slot as built, saves, clears the offers and destroys the
 * countdown. A finished floor is not opened here: curFloors stays as it is until the player taps
 * the slot's tab.
 */
#include "growth/building/building_draw.h"

#include <algorithm>

#include "growth/building/floor_build_state.h"
#include "growth/gem_finish/finish_confirm_popups.h"
#include "growth/gem_finish/finish_gem_buttons.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/time_skips/build_timer_ad.h"
#include "state/achievement_progress.h"
#include "state/controller.h"
#include "tower/common/second_countdown.h"
#include "tower/play/tower_geometry.h"
#include "tower/play/vegas.h"

namespace {
constexpr int h = tower::liveHotel;
constexpr double textAbove = 129.5, barAbove = 63, barX = 117, barWidth = 483, barHeight = 18;
// After completion the countdown fields read 0:10:00 again, the hours kept as they are.
constexpr double restMins = 10;
constexpr int notificationsFrames = 2;

}  // namespace

void BuildingDraw::onCreate() {
  x = homeX;
  depth = homeDepth;
  TotalSecsGone = 0;
  SafeSave = ticksBetweenSaves;
  arm(tick, tickFrames);
  // The offers copy idd, which the creator sets after onCreate, so they are made a few frames
  // later.
  arm(createOffers, offersFrames);
}

void BuildingDraw::onStep() { y = tower::floorBaseLine(idd) + aboveBaseLine; }

void BuildingDraw::onTimer(int slot) {
  if (slot == tick) {
    tickConstruction();
  } else if (slot == createOffers) {
    rt::World& w = rt::world();
    // While just the ground floor is open, the construction gets the advert offer but no gem
    // offer.
    if (Co().curFloors[h] >= 1) w.create<BuildFloorWithGems>(x, y, BuildFloorWithGems::homeDepth)->idd = idd;
    w.create<BuildTimerAd>(x, y, BuildTimerAd::homeDepth)->idd = idd;
  }
}

// One second; the run-out comes on the tick after the countdown shows 0:00:00.
void BuildingDraw::tickConstruction() {
  Controller& c = Co();
  SafeSave -= 1;
  c.BuildingSecs[h] -= 1;
  // Borrows from the next larger unit: 1:00:00 becomes 0:59:59.
  if (c.BuildingSecs[h] < 0) {
    c.BuildingSecs[h] = 59;
    c.BuildingMins[h] -= 1;
    if (c.BuildingMins[h] < 0) {
      c.BuildingMins[h] = 59;
      c.BuildingHours[h] -= 1;
      if (c.BuildingHours[h] < 0) {
        completeConstruction();
        // Leaves before the tick is armed again, since the construction is over.
        return;
      }
    }
  }
  rt::world().forEach<BuildFloorWithGems>([](BuildFloorWithGems& b) { b.priceConstructionFinish(); });
  // Starting from 5, the counter first falls below 0 on the sixth tick.
  if (SafeSave < 0) {
    c.scr_buildingSave();
    SafeSave = ticksBetweenSaves;
  }
  arm(tick, tickFrames);
}

void BuildingDraw::catchUpConstruction() {
  const double away = TotalSecsGone;
  // Cleared before use, so the same absence is not taken off twice.
  TotalSecsGone = 0;
  takeTimeOff(away);
}

void BuildingDraw::takeTimeOff(double seconds) {
  // The running tick is stopped first; a fresh full second starts below if any time is left.
  disarm(tick);
  Controller& c = Co();
  if (tower::takeSecondsAway({c.BuildingHours[h], c.BuildingMins[h], c.BuildingSecs[h]}, seconds)) {
    completeConstruction();
    return;
  }
  c.Saving();
  arm(tick, tickFrames);
}

void BuildingDraw::completeConstruction() {
  Controller& c = Co();
  rt::World& w = rt::world();
  disarm(tick);
  // An idd outside the tower falls back to slot 0, which keeps the array indexes in range.
  const int f = idd >= 0 && idd <= tower::trueMaxFloors ? idd : 0;
  c.BuildingMins[h] = restMins;
  c.BuildingSecs[h] = 0;
  c.GeneralBuild[h] = 0;
  c.isBuilding[h][f] = 0;
  c.BuildableFloor[h][f] = 1;
  // The next construction takes longer: in the first hotel, level 2 means 4 min 49 s and level 3
  // means 15 min.
  c.BuildTimerLv[h] += 1;
  countTowardAchievement(c.TotalFloorsBuild, 1);
  c.Saving();
  rt::world().destroyAll<BuildTimerAd>();
  rt::world().destroyAll<BuildFloorWithGems>();
  // Open popups would still offer to shorten or finish a construction that has ended.
  w.forEach<ConfirmPurchaseBuildFloor>([](ConfirmPurchaseBuildFloor& p) { p.closePanel(); });
  w.forEach<BuildTimerAdTem>([](BuildTimerAdTem& p) { p.closePanel(); });
  if (Vegas* v = w.first<Vegas>()) v->refreshFloorArt();
  c.rescheduleClosedNotificationsIn(notificationsFrames);
  destroy();
}

void BuildingDraw::onDraw(rt::Draw& d) {
  onStep();  // idd is set after creation, so the first frame places itself here
  const Controller& c = Co();
  d.setFont(Font::font27);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x, y - textAbove, countdownText(c.BuildingHours[h], c.BuildingMins[h], c.BuildingSecs[h]));
  const double full =
      ConstructionTime{c.BuildingHoursMax[h], c.BuildingMinsMax[h], c.BuildingSecsMax[h]}.totalSeconds();
  const double left =
      ConstructionTime{c.BuildingHours[h], c.BuildingMins[h], c.BuildingSecs[h]}.totalSeconds();
  // With 150 of 600 seconds left the share is 0.25, a bar 120.75 wide. A zero length or no time
  // left draws an empty bar, and the cap keeps it inside its frame.
  const double share = full > 0 && left > 0 ? std::min(left / full, 1.0) : 0;
  d.spriteStretched(spr_greenBarBuilding, 0, {barX, y - barAbove, barWidth * share, barHeight});
}
