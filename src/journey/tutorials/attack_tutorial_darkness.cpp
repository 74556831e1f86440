/*
 * Draws translucent black around the attack button and has the button refresh itself for its
 * raised state; on removal the button's depth goes back to its home value.
 */
#include "journey/tutorials/attack_tutorial_darkness.h"

#include "attack/lobby/attack_mode_button.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"

namespace {
// The screen but the strip around the attack button at (360, 1205).
struct Area {
  double x1, y1, x2, y2;
};
// Down to y 1130 the full width is dark; below that x 295 to 425 stays clear, 65 on either side of
// the button's centre.
constexpr Area darkened[] = {{0, 0, 720, 1130}, {0, 1131, 295, 1280}, {425, 1131, 720, 1280}};
}  // namespace

void AttackTutorialDarkness::onCreate() {
  depth = darkDepth;
  rt::world().forEach<AttackModeButton>([](AttackModeButton& b) {
    b.TutotrialArrowStrongDepth = true;
    b.refreshAttackButton();
  });
}

void AttackTutorialDarkness::onDestroy() {
  if (AttackModeButton* b = rt::world().first<AttackModeButton>()) b->depth = AttackModeButton::homeDepth;
}

void AttackTutorialDarkness::onDraw(rt::Draw& d) {
  d.setColour(rt::Colour::black);
  d.setAlpha(darkAlpha);
  for (const Area& a : darkened) d.rect(a.x1, a.y1, a.x2, a.y2);
  // Back to opaque, or later drawing would be faded too.
  d.setAlpha(1);
}
