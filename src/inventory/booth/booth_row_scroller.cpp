#include "inventory/booth/booth_row_scroller.h"

#include "inventory/boost_booth_tem.h"
#include "runtime/core/world.h"
#include "tower/common/flick_scroll.h"

bool boothWaits() { return windowWaits<boostBoothTem>(); }

void BoothRowScroller::onCreate() {
  ShownLater::onCreate();
  CanScroll = 0;
  flickVelY = 0;
  arm(enableScroll, rule_.enableFrames);
}

void BoothRowScroller::onTimer(int slot) {
  if (slot == enableScroll)
    CanScroll = 1;
  else
    ShownLater::onTimer(slot);
}

bool BoothRowScroller::gesturesAct() const {
  return CanScroll == 1 && boothWaits() && rule_.acts.has(rt::world().fingerY());
}

void BoothRowScroller::onGlobalHold() {
  if (gesturesAct()) flickVelY = 0;
}

void BoothRowScroller::onDragStart(const rt::Gesture& g) {
  if (gesturesAct()) drag_offsetX = x - g.posX;
}

void BoothRowScroller::onDragMove(const rt::Gesture& g) {
  if (gesturesAct()) x = g.posX + drag_offsetX;
}

void BoothRowScroller::onDragEnd(const rt::Gesture& g) {
  if (gesturesAct()) flickVelY = g.diffX;
}

// A flick glides only while the finger was last in the row's band, and dies once it was
// last above (or, for the top row, below) it.
void BoothRowScroller::stepBoothRow() {
  const double fingerY = rt::world().fingerY();
  if (flickVelY != 0 && CanScroll == 1 && boothWaits() && rule_.flickMoves.has(fingerY))
    tower::flickStep(x, flickVelY);
  if (rule_.flickCancels.has(fingerY)) flickVelY = 0;
  if (x < ylimitS) x = ylimitS;
  if (x > ylimit) x = ylimit;
}
