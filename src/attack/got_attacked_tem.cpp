/*
 * Holds the main screen Busy for one frame, then frees it and destroys itself.
 */
#include "attack/got_attacked_tem.h"

#include "presentation/focus_panel.h"

void GotAttackedTem::onCreate() {
  setMainScreenState(Focus::Busy);
  arm(slideOut, 1);
}

void GotAttackedTem::onTimer(int slot) {
  if (slot != slideOut) return;
  setMainScreenState(Focus::Wait);
  destroy();
}
