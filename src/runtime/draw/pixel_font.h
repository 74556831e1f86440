#pragma once
// A tiny built-in 5 x 7 bitmap font, so generated pictures can carry a short label.
#include <string_view>

#include "runtime/draw/painter.h"

namespace rt {

constexpr int pixelGlyphWidth = 5, pixelGlyphHeight = 7, pixelGlyphAdvance = 6;

// Width of one line at a scale (pixels per font cell); lower case draws as upper case.
float pixelTextWidth(std::string_view text, float scale);

// One line with its top-left corner at (x, y); unknown characters draw as "?".
void drawPixelText(paint::Painter& p, std::string_view text, float x, float y, float scale, paint::Colour c);

}  // namespace rt
