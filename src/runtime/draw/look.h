#pragma once
// The small values draw calls take: a point, a box and how a sprite is drawn.
#include "runtime/draw/colour.h"

namespace rt {

struct Point {
  double x = 0, y = 0;
};

enum class HAlign { left, center, right };

// A box by its top-left corner and its size.
struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};

// Scale (negative mirrors), angle in degrees counterclockwise, tint, alpha and blending.
struct Look {
  Point scale{1, 1};
  double angle = 0;
  Colour blend = Colour::white;
  double alpha = 1;
  bool additive = false;
};

// The same scale on both axes.
constexpr Point uniform(double s) { return {s, s}; }

}  // namespace rt
