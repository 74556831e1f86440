#pragma once
// The slide of an edge icon into the screen: past its rest place to the overshoot, then back
// to rest, a fixed step per frame. Which way it moves follows from the two places.
enum OvershootPhase { slidingIn = 1, slidingBack = 2, atRest = 3 };

// One frame of the slide; false once the icon rests.
inline bool stepOvershootSlide(double& x, int& phase, double overshoot, double rest, double step) {
  const double toward = overshoot > rest ? 1 : -1;  // the way in
  if (phase == slidingIn) {
    x += step * toward;
    if ((x - overshoot) * toward > 0) {
      x = overshoot;
      phase = slidingBack;
    }
  } else if (phase == slidingBack) {
    x -= step * toward;
    if ((rest - x) * toward > 0) {
      x = rest;
      phase = atRest;
    }
  }
  return phase != atRest;
}
