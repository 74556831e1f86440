/*
 * Gives a window its focus back when its timer fires, and reaches the play screen's focus through
 * the world.
 */
#include "presentation/focus_panel.h"

#include "runtime/core/world.h"

void FocusPanel::onTimer(int slot) {
  if (slot == regainFocus) State = Focus::Wait;
}

void setMainScreenState(Focus state) {
  if (MainScreenFocus* v = rt::world().first<MainScreenFocus>()) v->State = state;
}

bool mainScreenWaits() { return windowWaits<MainScreenFocus>(); }

void resumeMainScreenIn(int frames) {
  if (MainScreenFocus* v = rt::world().first<MainScreenFocus>()) v->resumeIn(frames);
}
