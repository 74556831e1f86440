/*
 * Draws a line of text from small cell bitmaps at any positive scale, fractional ones included.
 * drawPixelText looks up each character with glyphFor and adds the area its set cells cover to a
 * buffer as large as the line, then hands the buffer to Painter::blend. pixelTextWidth uses the
 * same advance as the drawing loop, and the buffer's size is derived from it, so the two must
 * change together.
 */
#include "runtime/draw/pixel_font.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <vector>

namespace rt {

namespace {

struct Glyph {
  char c;
  std::array<uint8_t, 7> rows;  // top to bottom, bit 4 is the leftmost cell
};

// glyphFor searches this table by upper-case character, so a lower-case entry would never be
// found. The '?' entry has to stay, since it stands in for characters without a glyph.
constexpr Glyph glyphs[] = {
    {'A', {0b01110, 0b10001, 0b10001, 0b11111, 0b10001, 0b10001, 0b10001}},
    {'B', {0b11110, 0b10001, 0b10001, 0b11110, 0b10001, 0b10001, 0b11110}},
    {'C', {0b01110, 0b10001, 0b10000, 0b10000, 0b10000, 0b10001, 0b01110}},
    {'D', {0b11110, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b11110}},
    {'E', {0b11111, 0b10000, 0b10000, 0b11110, 0b10000, 0b10000, 0b11111}},
    {'F', {0b11111, 0b10000, 0b10000, 0b11110, 0b10000, 0b10000, 0b10000}},
    {'G', {0b01110, 0b10001, 0b10000, 0b10111, 0b10001, 0b10001, 0b01111}},
    {'H', {0b10001, 0b10001, 0b10001, 0b11111, 0b10001, 0b10001, 0b10001}},
    {'I', {0b01110, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110}},
    {'J', {0b00111, 0b00010, 0b00010, 0b00010, 0b00010, 0b10010, 0b01100}},
    {'K', {0b10001, 0b10010, 0b10100, 0b11000, 0b10100, 0b10010, 0b10001}},
    {'L', {0b10000, 0b10000, 0b10000, 0b10000, 0b10000, 0b10000, 0b11111}},
    {'M', {0b10001, 0b11011, 0b10101, 0b10101, 0b10001, 0b10001, 0b10001}},
    {'N', {0b10001, 0b10001, 0b11001, 0b10101, 0b10011, 0b10001, 0b10001}},
    {'O', {0b01110, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01110}},
    {'P', {0b11110, 0b10001, 0b10001, 0b11110, 0b10000, 0b10000, 0b10000}},
    {'Q', {0b01110, 0b10001, 0b10001, 0b10001, 0b10101, 0b10010, 0b01101}},
    {'R', {0b11110, 0b10001, 0b10001, 0b11110, 0b10100, 0b10010, 0b10001}},
    {'S', {0b01111, 0b10000, 0b10000, 0b01110, 0b00001, 0b00001, 0b11110}},
    {'T', {0b11111, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100}},
    {'U', {0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01110}},
    {'V', {0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01010, 0b00100}},
    {'W', {0b10001, 0b10001, 0b10001, 0b10101, 0b10101, 0b10101, 0b01010}},
    {'X', {0b10001, 0b10001, 0b01010, 0b00100, 0b01010, 0b10001, 0b10001}},
    {'Y', {0b10001, 0b10001, 0b01010, 0b00100, 0b00100, 0b00100, 0b00100}},
    {'Z', {0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b10000, 0b11111}},
    {'0', {0b01110, 0b10001, 0b10011, 0b10101, 0b11001, 0b10001, 0b01110}},
    {'1', {0b00100, 0b01100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110}},
    {'2', {0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b01000, 0b11111}},
    {'3', {0b11111, 0b00010, 0b00100, 0b00010, 0b00001, 0b10001, 0b01110}},
    {'4', {0b00010, 0b00110, 0b01010, 0b10010, 0b11111, 0b00010, 0b00010}},
    {'5', {0b11111, 0b10000, 0b11110, 0b00001, 0b00001, 0b10001, 0b01110}},
    {'6', {0b00110, 0b01000, 0b10000, 0b11110, 0b10001, 0b10001, 0b01110}},
    {'7', {0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b01000, 0b01000}},
    {'8', {0b01110, 0b10001, 0b10001, 0b01110, 0b10001, 0b10001, 0b01110}},
    {'9', {0b01110, 0b10001, 0b10001, 0b01111, 0b00001, 0b00010, 0b01100}},
    {'+', {0b00000, 0b00100, 0b00100, 0b11111, 0b00100, 0b00100, 0b00000}},
    {'-', {0b00000, 0b00000, 0b00000, 0b11111, 0b00000, 0b00000, 0b00000}},
    {'/', {0b00001, 0b00001, 0b00010, 0b00100, 0b01000, 0b10000, 0b10000}},
    {':', {0b00000, 0b01100, 0b01100, 0b00000, 0b01100, 0b01100, 0b00000}},
    {'.', {0b00000, 0b00000, 0b00000, 0b00000, 0b00000, 0b01100, 0b01100}},
    {',', {0b00000, 0b00000, 0b00000, 0b00000, 0b01100, 0b00100, 0b01000}},
    {'!', {0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b00000, 0b00100}},
    {'?', {0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b00000, 0b00100}},
    {'%', {0b11000, 0b11001, 0b00010, 0b00100, 0b01000, 0b10011, 0b00011}},
    {'$', {0b00100, 0b01111, 0b10100, 0b01110, 0b00101, 0b11110, 0b00100}},
    {'\'', {0b00100, 0b00100, 0b01000, 0b00000, 0b00000, 0b00000, 0b00000}},
    {'(', {0b00010, 0b00100, 0b01000, 0b01000, 0b01000, 0b00100, 0b00010}},
    {')', {0b01000, 0b00100, 0b00010, 0b00010, 0b00010, 0b00100, 0b01000}},
    {'#', {0b01010, 0b01010, 0b11111, 0b01010, 0b11111, 0b01010, 0b01010}},
    {'=', {0b00000, 0b00000, 0b11111, 0b00000, 0b11111, 0b00000, 0b00000}},
    {'<', {0b00010, 0b00100, 0b01000, 0b10000, 0b01000, 0b00100, 0b00010}},
    {'>', {0b01000, 0b00100, 0b00010, 0b00001, 0b00010, 0b00100, 0b01000}},
    {'*', {0b00000, 0b00100, 0b10101, 0b01110, 0b10101, 0b00100, 0b00000}},
    {'&', {0b01100, 0b10010, 0b10100, 0b01000, 0b10101, 0b10010, 0b01101}},
    {'_', {0b00000, 0b00000, 0b00000, 0b00000, 0b00000, 0b00000, 0b11111}},
    {' ', {0, 0, 0, 0, 0, 0, 0}},
};

const Glyph& glyphFor(char c) {
  // toupper is undefined for negative values other than EOF, which a plain char above 0x7F can be,
  // hence the cast. Text is taken byte by byte: a two-byte UTF-8 letter finds no glyph for either
  // byte and shows as two question marks.
  const char up = char(std::toupper(static_cast<unsigned char>(c)));
  for (const Glyph& g : glyphs)
    if (g.c == up) return g;
  for (const Glyph& g : glyphs)
    if (g.c == '?') return g;
  // Reached only if the table has no '?' entry.
  return glyphs[0];
}

}  // namespace

float pixelTextWidth(std::string_view text, float scale) {
  // Without this an empty text would measure -1 * scale, as the formula takes off one trailing
  // gap.
  if (text.empty()) return 0;
  // The blank column after the last glyph is not counted: 3 characters at scale 2 measure (18 - 1)
  // * 2 = 34 pixels.
  return (float(text.size()) * pixelGlyphAdvance - 1) * scale;
}

void drawPixelText(paint::Painter& p, std::string_view text, float x, float y, float scale, paint::Colour c) {
  // Cell coverage is summed over the whole line first, so neighbouring cells at a
  // fractional scale meet without seams.
  if (text.empty() || scale <= 0) return;
  // The buffer starts on the whole pixel holding the top-left corner; floor, unlike a plain cast,
  // also gets this right for negative positions. Two characters at x = 10.5 and scale 1.5 are 16.5
  // wide and end at 27, so bx is 10 and bw is 27 - 10 + 1 = 18, one spare column included.
  const int bx = int(std::floor(x)), by = int(std::floor(y));
  const int bw = int(std::ceil(x + pixelTextWidth(text, scale))) - bx + 1;
  const int bh = int(std::ceil(y + pixelGlyphHeight * scale)) - by + 1;
  std::vector<float> cover(size_t(bw) * size_t(bh), 0.0f);
  float gx = x;
  for (char ch : text) {
    const Glyph& g = glyphFor(ch);
    for (int row = 0; row < pixelGlyphHeight; ++row)
      for (int col = 0; col < pixelGlyphWidth; ++col) {
        // Column 0 is tested by shifting right 4 and column 4 by shifting 0, which reads the row
        // from left to right.
        if (!(g.rows[size_t(row)] >> (pixelGlyphWidth - 1 - col) & 1)) continue;
        const float cx0 = gx + float(col) * scale, cy0 = y + float(row) * scale;
        const float cx1 = cx0 + scale, cy1 = cy0 + scale;
        // Visits each pixel the cell touches, even partly. A cell spanning 10.5 to 12 across
        // reaches pixels 10 and 11.
        for (int py = int(std::floor(cy0)); py < int(std::ceil(cy1)); ++py)
          for (int px = int(std::floor(cx0)); px < int(std::ceil(cx1)); ++px) {
            // The overlap of pixel and cell along each axis; their product is the share of the
            // pixel covered. For the cell from 10.5 to 12, ox is 0.5 in pixel 10 and 1 in pixel
            // 11.
            const float ox = std::min(float(px + 1), cx1) - std::max(float(px), cx0);
            const float oy = std::min(float(py + 1), cy1) - std::max(float(py), cy0);
            const int lx = px - bx, ly = py - by;
            // Rounding can place a cell's edge just past the computed size, so the indices are
            // checked before writing.
            if (ox > 0 && oy > 0 && lx >= 0 && ly >= 0 && lx < bw && ly < bh)
              cover[size_t(ly) * size_t(bw) + size_t(lx)] += ox * oy;
          }
      }
    // The position stays fractional instead of snapping to whole pixels, so glyph spacing remains
    // even and matches pixelTextWidth.
    gx += pixelGlyphAdvance * scale;
  }
  for (int ly = 0; ly < bh; ++ly)
    for (int lx = 0; lx < bw; ++lx) {
      const float v = cover[size_t(ly) * size_t(bw) + size_t(lx)];
      // Each pixel is blended once with its total. Two cells covering half each add up to 1,
      // whereas two separate blends at one half would reach only 0.75. The cap absorbs sums that
      // rounding pushes above 1, and blend drops pixels outside the picture, so a label may hang
      // over its edge.
      if (v > 0) p.blend(bx + lx, by + ly, c, std::min(v, 1.0f));
    }
}

}  // namespace rt
