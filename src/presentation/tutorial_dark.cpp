/*
 * Draws the veil at factor 1 from its first frame, and clears overlays and pointer arrows
 * together.
 */
#include "presentation/tutorial_dark.h"

#include "presentation/pointer_arrows.h"
#include "presentation/popup_veil.h"
#include "runtime/core/world.h"

void TutorialDark::onDraw(rt::Draw& d) { PopupVeil(d, 1, veil::tutorialDark); }

void clearTutorialDarkness() {
  rt::World& w = rt::world();
  w.destroyAll<TutorialDark>();
  w.destroyAll<EpicTutorialArrow>();
}
