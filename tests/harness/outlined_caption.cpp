/*
 * Picks the caption's last drawn pass, gathers the passes around it as its ring, and returns the
 * WCAG contrast ratio of the two colours, from 1 for equal luminance to 21 for black on white.
 */
#include "harness/outlined_caption.h"

#include <algorithm>
#include <cmath>

namespace {

double luminance(int packed) {
  const auto lin = [](int v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  // Red sits in the low byte of a packed colour: 0x0000FF is pure red, with luminance 0.2126.
  return 0.2126 * lin(packed & 0xFF) + 0.7152 * lin(packed >> 8 & 0xFF) + 0.0722 * lin(packed >> 16 & 0xFF);
}

}  // namespace

double outlineContrast(const rt::RecordingCanvas& frame, const std::string& text) {
  const rt::RecordingCanvas::TextCall* top = nullptr;
  for (const auto& t : frame.texts)
    if (t.text == text && (!top || t.seq > top->seq)) top = &t;
  if (!top) return 0;
  // A ring is four passes or more in one other colour, drawn just around and before the
  // letters.
  int ring = 0, ringColour = 0;
  for (const auto& t : frame.texts)
    if (t.text == text && t.seq < top->seq && t.colour != top->colour && t.alpha >= 0.5 &&
        std::abs(t.x - top->x) <= 3 && std::abs(t.y - top->y) <= 3) {
      ++ring;
      ringColour = t.colour;
    }
  // Fewer than four passes count as a shadow, not a ring.
  if (ring < 4) return 0;
  const double a = luminance(top->colour), b = luminance(ringColour);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
