#pragma once
// A pressed button shrinks and grows back to its size over the next frames.
#include <algorithm>

namespace tower {

struct PressBump {
  double size = 1;
  void press() { size = 0.85; }
  void step() { size = std::min(1.0, size + 0.03); }
};

}  // namespace tower
