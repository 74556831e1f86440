/*
 * Pops an icon in with a timer that fires once per frame after the icon's own delay. initIconPopIn
 * places the icon and starts the first pop; replayIconPopIn resets scale and phase and can be
 * called again later, since the delay stays in Timer.
 */
#include "presentation/bottom_icons.h"

#include "presentation/close_enough.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"

namespace {
constexpr int popBase = 4;
constexpr double popStepSize = 0.2, popPeak = 1.6;
}  // namespace

BottomIconPlace bottomIconPlace(BottomIcon which) {
  switch (which) {
    case BottomIcon::booth: return {151, 15};
    case BottomIcon::marketing: return {250, 2 * popBase};
    case BottomIcon::renovation: return {569, 5 * popBase};
    case BottomIcon::achievements: return {667, 4 * popBase};
  }
  return {rt::screenMidX, 15};
}

void BottomIcons::initIconPopIn(BottomIcon which) {
  const BottomIconPlace place = bottomIconPlace(which);
  x = place.x;
  y = iconY;
  Timer = place.Timer;
  depth = iconDepth;
  replayIconPopIn();
}

void BottomIcons::replayIconPopIn() {
  image_xscale = image_yscale = 0;
  Phase = grow;
  arm(popStep, Timer);
}

void BottomIcons::onTimer(int slot) {
  if (slot == popStep) stepIconPopIn();
}

void BottomIcons::stepIconPopIn() {
  double s = image_xscale;
  if (Phase == grow) {
    // Eight steps reach 1.6, which does not count as above the peak. The ninth reaches 1.8 and
    // shrinks in the same firing to 1.6; then come 1.4, 1.2 and 1, and the 13th firing dips to 0.8
    // and is set to 1.
    s += popStepSize;
    if (fuzzy::above(s, popPeak)) Phase = shrink;
  }
  if (Phase == shrink) {
    s -= popStepSize;
    if (fuzzy::below(s, 1)) {
      s = 1;
      Phase = done;
    }
  }
  image_xscale = image_yscale = s;
  if (Phase < done) arm(popStep, 1);
}

void BottomIcons::drawBottomIcon(rt::Draw& d) {
  if (visible) drawSelf(d);
}
