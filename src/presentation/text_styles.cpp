/*
 * Builds each caption by drawing the same string several times: black copies first, the coloured
 * text last so that it lies on top. The public functions only pick a style from the constants and
 * decide whether # becomes a line break. Shadow offsets follow the current font's size, so the
 * font must be set before the call.
 */
#include "presentation/text_styles.h"

#include <algorithm>

#include "runtime/draw/draw.h"

namespace {

// The shadow offsets below are those of lettering this tall; ours is smaller, and a shadow
// offset as far as theirs stands clear of its letters and reads as a second caption.
constexpr double shadowLetterSize = 64;
// A font of size 32 gives 0.5, which turns sh2's offset of (-3, 3) into (-1.5, 1.5).
double shadowScale(const rt::Draw& d) { return rt::fontFace(d.font()).size / shadowLetterSize; }

struct ShadowStyle {
  double dx, dy, alpha;
};
constexpr ShadowStyle sh2{-3, 3, 0.2}, sh2X{0, 3, 0.4}, sh3{-1.5, 1.5, 0.3};

void shadowed(rt::Draw& d, const ShadowStyle& s, double x, double y, const std::string& text,
              rt::Colour colour) {
  const double k = shadowScale(d);
  d.setColour(rt::Colour::black);
  d.setAlpha(s.alpha);
  d.text(x + s.dx * k, y + s.dy * k, text);
  d.setColour(colour);
  // The caption itself is opaque, whatever alpha the caller had set.
  d.setAlpha(1);
  d.text(x, y, text);
}

struct OutlineStyle {
  double shadowDx, shadowDy, shadowAlpha, outlineAlpha;
};
constexpr OutlineStyle outline{8, 8, 0.3, 1}, outlineSoft{0, 6, 0.3, 0.42}, outline2{0, 5, 0.2, 1};

// The eight outline copies, in the order they are drawn.
constexpr double ring[8][2] = {{2, 2}, {-2, -2}, {0, 2}, {2, 0}, {0, -2}, {-2, 0}, {-2, 2}, {2, -2}};

void outlined(rt::Draw& d, const OutlineStyle& s, double x, double y, const std::string& text,
              rt::Colour colour) {
  const double k = shadowScale(d);
  d.setColour(rt::Colour::black);
  d.setAlpha(s.shadowAlpha);
  d.text(x + s.shadowDx * k, y + s.shadowDy * k, text);
  d.setAlpha(s.outlineAlpha);
  // Unlike the shadow, the ring is not scaled: its copies stay 2 points out at every font size.
  // With outlineSoft they are translucent, at alpha 0.42.
  for (const auto& o : ring) d.text(x + o[0], y + o[1], text);
  d.setColour(colour);
  d.setAlpha(1);
  d.text(x, y, text);
}

}  // namespace

// Works on its own copy, so the caller's string keeps its # signs.
std::string hashToLineBreaks(std::string text) {
  std::replace(text.begin(), text.end(), '#', '\n');
  return text;
}

void drawSh2(rt::Draw& d, double x, double y, const std::string& text, rt::Colour colour) {
  shadowed(d, sh2, x, y, text, colour);
}
void drawSh2X(rt::Draw& d, double x, double y, const std::string& text, rt::Colour colour) {
  shadowed(d, sh2X, x, y, text, colour);
}
void drawSh3(rt::Draw& d, double x, double y, const std::string& text, rt::Colour colour) {
  shadowed(d, sh3, x, y, text, colour);
}

void draw_outline(rt::Draw& d, double x, double y, const std::string& text) {
  outlined(d, outline, x, y, hashToLineBreaks(text), rt::Colour::white);
}
void draw_outlineSoft(rt::Draw& d, double x, double y, const std::string& text) {
  outlined(d, outlineSoft, x, y, hashToLineBreaks(text), rt::Colour::white);
}
void draw_outline2(rt::Draw& d, double x, double y, const std::string& text, rt::Colour colour) {
  outlined(d, outline2, x, y, hashToLineBreaks(text), colour);
}
void draw_outline2AsTyped(rt::Draw& d, double x, double y, const std::string& text, rt::Colour colour) {
  outlined(d, outline2, x, y, text, colour);
}
