/*
 * Shakes the view while an amplitude lasts: addScreenShake raises it, and each onStep wears it
 * down and picks a new random offset within it.
 */
#include "presentation/screen_shake.h"

#include <algorithm>

#include "runtime/core/world.h"
#include "runtime/services/platform.h"

namespace {
constexpr double decayGain = 0.0325, decayBase = 0.12;
}

void harlemShake::onStep() {
  rt::World& w = rt::world();
  rt::View& view = w.view();
  if (Shake > 0) {
    ShakeSped += decayGain;
    Shake -= decayBase + ShakeSped;
    Shake = std::min(Shake, maxShake);
    // The decay can push Shake below zero, so the bounds are sorted to keep lo <= hi.
    const double lo = std::min(-Shake, Shake), hi = std::max(-Shake, Shake);
    view.shakeX = w.platform().random->uniform(lo, hi);
    view.shakeY = w.platform().random->uniform(lo, hi);
  } else {
    Shake = ShakeSped = 0;
    view.shakeX = view.shakeY = 0;
  }
}

void addScreenShake(double k) {
  if (harlemShake* s = rt::world().first<harlemShake>()) s->Shake += k;
}
