/*
 * Matches taps on the screen corners against accessSequence, with pos holding the progress; the
 * twelfth correct tap turns AnalTesting on, saves and removes the object.
 */
#include "game/anal_test.h"

#include "presentation/art_suk.h"
#include "runtime/core/world.h"
#include "runtime/draw/view.h"
#include "state/controller.h"

namespace {
constexpr double square = 110;
constexpr int burst = 15;
}  // namespace

// Bounds are strict: x 109 counts as left and 110 does not. A corner needs both axes inside.
AnalTest::Corner AnalTest::cornerAt(double x, double y) {
  const bool left = x<square, right = x> rt::designWidth - square;
  const bool top = y<square, bottom = y> rt::designHeight - square;
  if (top && left) return topLeft;
  if (top && right) return topRight;
  if (bottom && right) return bottomRight;
  if (bottom && left) return bottomLeft;
  return noCorner;
}

void AnalTest::onGlobalTap() {
  if (pos >= int(accessSequence.size())) return;
  rt::World& w = rt::world();
  // A wrong tap keeps the count: the sequence goes on from where it was.
  if (cornerAt(w.fingerX(), w.fingerY()) != accessSequence[size_t(pos)]) return;
  ++pos;
  if (pos < int(accessSequence.size())) return;
  Controller& c = Co();
  // With the switch already on, the object stays, and pos at 12 makes further taps return at once.
  if (c.AnalTesting != 0) return;
  c.AnalTesting = 1;
  emitParticles(Art().SnameM13, w.fingerX(), w.fingerY(), Art().tapButtonFXP, burst);
  c.Saving();
  destroy();
}
