/*
 * Compares the finger's position on each global tap with three corner squares. Flipping VisibleAds
 * clears canTap and arms a timer that sets it again, so one burst of taps flips it once; the
 * prompts do not look at that lock.
 */
#include "game/test_mode_o.h"

#include "runtime/core/world.h"
#include "runtime/draw/view.h"
#include "runtime/services/platform.h"
#include "state/controller.h"

namespace {
constexpr double square = 110, promptSquare = 60;
}  // namespace

void testModeO::onGlobalTap() {
  rt::World& w = rt::world();
  const double tx = w.fingerX(), ty = w.fingerY();
  if (tx < square && ty < square && canTap == 1) {
    Controller& c = Co();
    c.VisibleAds = c.VisibleAds == 1 ? 0 : 1;
    canTap = 0;
    arm(allowTap, tapPause);
  }
  rt::Dialogs& dialogs = *w.platform().dialogs;
  if (tx > rt::designWidth - square && ty < square) dialogs.textPrompt("How Manu Customers?", "30");
  if (tx > rt::designWidth - promptSquare && ty > rt::designHeight - promptSquare)
    dialogs.textPrompt("How many Money does tobrin Like?", "0");
}

void testModeO::onTimer(int slot) {
  if (slot == allowTap) canTap = 1;
}
