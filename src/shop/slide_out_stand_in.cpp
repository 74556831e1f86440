/*
 * Takes the main screen's focus on creation and gives it back one frame later, after the delay its
 * subclass chose.
 */
#include "shop/slide_out_stand_in.h"

#include "presentation/focus_panel.h"

void SlideOutStandIn::onCreate() {
  setMainScreenState(Focus::Busy);
  arm(slideOut, 1);
}

void SlideOutStandIn::onTimer(int slot) {
  if (slot != slideOut) return;
  resumeMainScreenIn(handBackFrames_);
  destroy();
}
