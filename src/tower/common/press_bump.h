#pragma once
// Pressed buttons shrink and grow back to their size over the next frames.
#include <algorithm>

#include "runtime/core/instance.h"

namespace tower {

// 0.85 at the press, then 0.03 larger a frame.
struct PressBump {
  double size = 1;
  void press() { size = 0.85; }
  void step() { size = std::min(1.0, size + 0.03); }
};

// The money and floor buttons: 0.15 smaller while above 0.9, and from 5 frames later 0.072
// larger every 2 frames until the full size.
struct PressShrink {
  static constexpr double shrinkBy = 0.15, minSize = 0.9, regrowBy = 0.072;
  static constexpr int regrowAfter = 5, regrowEvery = 2;
  static void shrink(rt::Instance& b) {
    if (b.image_xscale > minSize) b.image_xscale = b.image_yscale = b.image_xscale - shrinkBy;
  }
  // One step of the regrow; true when it grew, so the next step is due.
  static bool regrowStep(rt::Instance& b) {
    const bool grew = b.image_xscale < 1;
    b.image_xscale = b.image_yscale = grew ? std::min(1.0, b.image_xscale + regrowBy) : 1;
    return grew;
  }
};

}  // namespace tower
