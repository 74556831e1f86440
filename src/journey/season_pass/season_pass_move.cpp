/*
 * Gives each row instance its own y, limits and flick speed; since they all get the same shift and
 * the same scroll range, the rows keep their spacing without a shared scroll position.
 */
#include "journey/season_pass/season_pass_move.h"

#include <algorithm>

#include "journey/season_pass/season_pass_tem.h"
#include "state/controller.h"
#include "tower/common/flick_scroll.h"

void seasonPassMove::seasonScrollInit(double laidOutY) {
  y = ylimit = laidOutY;
  ylimitS = ylimit - scrollRange;
  const double unlocked = Co().RewardTiersUnlocked;
  // With 5 tiers unlocked the shift is 250 * 4 - 120 = 880 px up; with 15 it would be 3380, so
  // ylimitS stops it at 3195.
  if (unlocked >= 2) y = std::max(ylimitS, y - (rowStep * (unlocked - 1) - lastUnlockedAbove));
}

// A popup over the panel holds the flick where it is; the limits hold whatever the focus.
void seasonPassMove::seasonScrollStep() {
  if (flickVelY != 0 && windowWaits<seasonPassTem>()) tower::flickStep(y, flickVelY);
  y = std::clamp(y, ylimitS, ylimit);
}

void seasonPassMove::seasonScrollHold() {
  if (windowWaits<seasonPassTem>()) flickVelY = 0;
}

void seasonPassMove::seasonScrollDragStart(const rt::Gesture& g) {
  if (windowWaits<seasonPassTem>()) drag_offsetY = y - g.posY;
}

void seasonPassMove::seasonScrollDrag(const rt::Gesture& g) {
  if (windowWaits<seasonPassTem>()) y = g.posY + drag_offsetY;
}

void seasonPassMove::seasonScrollFlick(const rt::Gesture& g) {
  if (windowWaits<seasonPassTem>()) flickVelY = g.diffY;
}
