/*
 * Turns recorded sprite calls into boxes, drawnBoxes by way of drawnBox, and compares boxes by
 * their edges.
 */
#include "harness/drawn_boxes.h"

#include <algorithm>
#include <cmath>

#include "runtime/draw/sprite_bank.h"

rt::Box drawnBox(const rt::RecordingCanvas::SpriteCall& s) {
  if (s.placed == rt::RecordingCanvas::Placed::inBox) return {s.x, s.y, s.xs, s.ys};
  const rt::SpriteInfo& info = rt::sprites().info(s.spr);
  // A negative scale mirrors the sprite: x 100, xorig 10, width 40 and xs -1 give left 110 and
  // right 70, so min and abs return x 70 and width 40.
  const double left = s.x - info.xorig * s.xs, right = left + info.width * s.xs;
  const double top = s.y - info.yorig * s.ys, bottom = top + info.height * s.ys;
  return {std::min(left, right), std::min(top, bottom), std::abs(right - left), std::abs(bottom - top)};
}

std::vector<rt::Box> drawnBoxes(const rt::RecordingCanvas& frame, int spr) {
  std::vector<rt::Box> boxes;
  for (const auto& s : frame.sprites)
    if (s.spr == spr) boxes.push_back(drawnBox(s));
  return boxes;
}

bool liesWithin(const rt::Box& inner, const rt::Box& outer, double slack) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.w <= outer.x + outer.w + slack && inner.y + inner.h <= outer.y + outer.h + slack;
}

bool overlap(const rt::Box& a, const rt::Box& b) {
  // The comparisons are strict, so boxes that only touch along an edge do not overlap.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
