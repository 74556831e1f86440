#pragma once
// The money and gem counter icons grow with each arrival and shrink back, every 2 frames, by
// a step that each arrival also grows.

namespace tower {

constexpr int iconShrinkEvery = 2;

// One shrink; true when the icon is back at its size (the step spent), so it bursts shines.
inline bool iconShrunkBack(double& size, double& step) {
  if (size > 1) {
    size -= step;
    return false;
  }
  size = 1;
  step = 0;
  return true;
}

}  // namespace tower
