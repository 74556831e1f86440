#include "presentation/focus_panel.h"

#include "runtime/core/world.h"
#include "tower/play/vegas.h"

void FocusPanel::onTimer(int slot) {
  if (slot == regainFocus) State = Focus::Wait;
}

void setMainScreenState(Focus state) {
  if (Vegas* v = rt::world().first<Vegas>()) v->State = state;
}

void resumeMainScreenIn(int frames) {
  if (Vegas* v = rt::world().first<Vegas>()) v->arm(Vegas::resumeMainScreen, frames);
}
