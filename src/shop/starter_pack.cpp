/*
 * Blocks the main screen for one frame, then schedules its return in 20 frames.
 */
#include "shop/starter_pack.h"

#include "presentation/focus_panel.h"

void StarterPack::onCreate() {
  setMainScreenState(Focus::Busy);
  arm(slideOut, 1);
}

void StarterPack::onTimer(int slot) {
  if (slot != slideOut) return;
  resumeMainScreenIn(20);
  destroy();
}
