// Hand-laid tables: kept as they are laid out.
// clang-format off
#include <algorithm>
#include <cmath>

#include "presentation/painted/parts.h"
#include "runtime/draw/pixel_font.h"

namespace painted {

using namespace rt::paint;
using rt::drawPixelText;
using rt::pixelGlyphHeight;
using rt::pixelTextWidth;

// Fits a label into a box and paints it to read against its background. drawLabel picks the letter
// colours by luminance, compares the scale one line could have with that of two, snaps the winner
// and centres the result. Each line then goes through outlined.
float luminance(Colour c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

namespace {

// Whole cells above two look crisp; small labels keep fractional sizes to fit.
float snapScale(float s) { return s >= 2 ? std::floor(s * 2) / 2 : std::max(s, 1.0f); }

void outlined(Painter& p, const std::string& text, float x, float y, float s, Colour fill, Colour edge) {
  const float o = std::max(1.0f, s * 0.5f);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx || dy) drawPixelText(p, text, x + float(dx) * o, y + float(dy) * o, s, edge);
  // Drawn last, so the letters cover the eight offset edge copies.
  drawPixelText(p, text, x, y, s, fill);
}

}  // namespace

void drawLabel(Painter& p, const std::string& text, Area a, Colour background) {
  if (text.empty() || a.w() < 4 || a.h() < 4) return;
  const bool light = background.a > 0.4f && luminance(background) > 0.62f;
  // wordsOnly passes black to get the white fill, then reads red as its blend weight, so changing
  // these colours shifts its tints.
  const Colour fill = light ? Colour{0.16f, 0.1f, 0.08f, 1} : Colour{1, 1, 1, 1};
  const Colour edge = light ? Colour{1, 1, 1, 0.75f} : Colour{0.06f, 0.04f, 0.1f, 0.9f};
  constexpr float maxScale = 6;

  const float one = std::min({a.h() / 9.0f, a.w() / (pixelTextWidth(text, 1) + 2), maxScale});
  std::string first = text, second;
  float two = 0;
  // Spaces at either end keep room beside the label for something drawn there: one line only.
  const bool padded = text.front() == ' ' || text.back() == ' ';
  if (const size_t mid = text.size() / 2; !padded && text.find(' ') != std::string::npos) {
    // The space nearest the middle wins, the earlier on a tie: "A BC DE" has mid 3, so index 4
    // beats 1.
    size_t best = std::string::npos;
    for (size_t i = 0; i < text.size(); ++i)
      if (text[i] == ' ' && (best == std::string::npos || std::abs(int(i) - int(mid)) < std::abs(int(best) - int(mid)))) best = i;
    const std::string l1 = text.substr(0, best), l2 = text.substr(best + 1);
    two = std::min({a.h() / 18.0f, a.w() / (std::max(pixelTextWidth(l1, 1), pixelTextWidth(l2, 1)) + 2), maxScale});
    // Two lines must gain over 15%: if two is 5, one must be below about 4.35.
    if (two > one * 1.15f) first = l1, second = l2;
  }
  // Snapped after the choice, so 2.7 becomes 2.5 and still fits.
  const float s = snapScale(second.empty() ? one : two);
  const float lineH = pixelGlyphHeight * s, gap = s * 2;
  const float total = second.empty() ? lineH : lineH * 2 + gap;
  float y = (a.b.y0 + a.b.y1 - total) / 2;
  for (const std::string& line : {first, second}) {
    if (line.empty()) continue;
    outlined(p, line, (a.b.x0 + a.b.x1 - pixelTextWidth(line, s)) / 2, y, s, fill, edge);
    y += lineH + gap;
  }
}

}  // namespace painted
