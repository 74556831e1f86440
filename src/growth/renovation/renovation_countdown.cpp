// The renovation countdown of the renovation button: the one-second tick, the spans taken
// off at once, and the completion.
#include <cmath>

#include "growth/gem_finish/finish_confirm_popups.h"
#include "growth/gem_finish/finish_gem_buttons.h"
#include "growth/renovation/prestige_button.h"
#include "growth/renovation/prestige_tem.h"
#include "runtime/core/world.h"
#include "shop/time_skips/prestige_build_ad.h"
#include "state/controller.h"
#include "tower/common/second_countdown.h"
#include "tower/play/tower_geometry.h"

// Only the first tick waits purchaseTickFrames; renovationTick and takeSpan rearm the slot with
// tickFrames.
void PrestigeButton::startRenovationCountdown() { arm(renovationTickSlot, purchaseTickFrames); }

void PrestigeButton::renovationTick() {
  Controller& c = Co();
  const int h = tower::liveHotel;
  if (c.PrestigeBuilding[h] != 1) return;  // completed by other means meanwhile
  bool done = false;
  c.PrestigeSecs[h] -= 1;
  // Borrows like a clock: 1:00:00 becomes 0:59:59. At 0:00:00 the borrow takes the hours to -1, so
  // completion comes one tick after zero is reached.
  if (c.PrestigeSecs[h] < 0) {
    c.PrestigeMins[h] -= 1;
    c.PrestigeSecs[h] = 59;
    if (c.PrestigeMins[h] < 0) {
      c.PrestigeMins[h] = 59;
      c.PrestigeHours[h] -= 1;
      if (c.PrestigeHours[h] < 0) done = true;
    }
  }
  // A damaged remaining time (not a number) ends the renovation rather than never ending.
  if (!std::isfinite(c.PrestigeHours[h] + c.PrestigeMins[h] + c.PrestigeSecs[h])) done = true;
  // Runs before the periodic save, because it sets the time back to zero; that save could
  // otherwise write hours of -1.
  if (done) completeRenovation();
  if (--SafeSave < 0) {
    // The counter must fall below 0, so a save comes every ticksPerSave + 1 ticks.
    SafeSave = ticksPerSave;
    c.scr_prestigeSave();
  }
  if (!done) arm(renovationTickSlot, tickFrames);
}

void PrestigeButton::takeSpan(double seconds) {
  Controller& c = Co();
  const int h = tower::liveHotel;
  // The pending tick is dropped up front and armed again only when the renovation goes on, a full
  // tickFrames from here.
  disarm(renovationTickSlot);
  if (c.PrestigeBuilding[h] != 1) return;
  if (tower::takeSecondsAway({c.PrestigeHours[h], c.PrestigeMins[h], c.PrestigeSecs[h]}, seconds)) {
    completeRenovation();
    return;
  }
  c.scr_prestigeSave();
  arm(renovationTickSlot, tickFrames);
}

void PrestigeButton::catchUpRenovation() {
  const double away = TotalSecsGone;
  // Cleared before use, so the same absence is not taken off twice.
  TotalSecsGone = 0;
  takeSpan(away);
}

void PrestigeButton::skipRenovationByAd(double seconds) { takeSpan(seconds); }

void PrestigeButton::completeRenovation() {
  Controller& c = Co();
  const int h = tower::liveHotel;
  c.PrestigeHours[h] = c.PrestigeMins[h] = c.PrestigeSecs[h] = 0;
  disarm(renovationTickSlot);
  // Both renovationTick and takeSpan go on only at 1, so from here a late call to either takes no
  // more time off.
  c.PrestigeBuilding[h] = 2;
  rt::World& w = rt::world();
  if (PrestigeTem* panel = w.first<PrestigeTem>()) panel->showCollectButton();
  w.destroyAll<PrestigeBuildWIthGems>();
  w.destroyAll<PrestigeBuildAd>();
  w.forEach<ConfirmPurchaseBuildPrestige>([](ConfirmPurchaseBuildPrestige& p) { p.closePanel(); });
  w.forEach<PrestigeAdTem>([](PrestigeAdTem& p) { p.closePanel(); });
  c.scr_prestigeSave();
}
