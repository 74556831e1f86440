#include "runtime/draw/fonts.h"

#include <algorithm>

namespace rt {

namespace {
constexpr FontFace noFace{"", "", 0};
Font defaultOne;

// Advances of DejaVu Sans Bold's printable ASCII characters (from the blank), in hundredths
// of an em; other characters count as a digit.
constexpr unsigned char advances[95] = {
    35, 46, 52, 84, 70, 100, 87, 31,  46,  46, 52, 84, 38, 42, 38, 37, 70, 70, 70, 70, 70, 70,  70, 70,
    70, 70, 40, 40, 84, 84,  84, 58,  100, 77, 76, 73, 83, 68, 68, 82, 84, 37, 37, 77, 64, 100, 84, 85,
    73, 85, 77, 72, 68, 81,  77, 110, 77,  72, 73, 46, 37, 46, 84, 50, 50, 67, 72, 59, 72, 68,  44, 72,
    71, 34, 34, 67, 34, 104, 71, 69,  72,  72, 49, 60, 48, 71, 65, 92, 65, 65, 58, 71, 37, 71,  84,
};
constexpr double lineShare = 1.17, otherAdvance = 70;

double advance(unsigned char ch) { return ch >= 32 && ch < 127 ? advances[ch - 32] : otherAdvance; }

}  // namespace

void setDefaultFont(Font f) { defaultOne = f; }
Font defaultFont() { return defaultOne; }

const FontFace& fontFace(Font f) { return f.face() ? *f.face() : noFace; }

double textWidth(Font f, const std::string& text) {
  double widest = 0, line = 0;
  for (const char ch : text) {
    if ((static_cast<unsigned char>(ch) & 0xC0) == 0x80) continue;  // the rest of a UTF-8 character
    if (ch == '\n') {
      widest = std::max(widest, line);
      line = 0;
    } else {
      line += advance(static_cast<unsigned char>(ch));
    }
  }
  return std::max(widest, line) * fontFace(f).size / 100;
}

double lineHeight(Font f) { return fontFace(f).size * lineShare; }

Box textBox(double x, double y, const std::string& text, Font f, HAlign align) {
  // DejaVu's capitals start a fifth of an em below the line's top; its base lies at 0.93 em.
  constexpr double capTop = 0.2, belowBase = 0.98;
  const double size = fontFace(f).size, w = textWidth(f, text);
  const double lines = 1 + double(std::count(text.begin(), text.end(), '\n'));
  const double left = align == HAlign::center ? x - w / 2 : align == HAlign::right ? x - w : x;
  const double top = y + capTop * size;
  return {left, top, w, (lines - 1) * lineHeight(f) + (belowBase - capTop) * size};
}

}  // namespace rt
