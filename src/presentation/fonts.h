#pragma once
// The game's named fonts, each DejaVu Sans Bold at a point size.
#include <initializer_list>
#include <string>

#include "runtime/draw/fonts.h"

namespace Font {

namespace face {
inline constexpr rt::FontFace font14{"font14", "DejaVuSans-Bold.ttf", 14};
inline constexpr rt::FontFace font16{"font16", "DejaVuSans-Bold.ttf", 16};
inline constexpr rt::FontFace font18{"font18", "DejaVuSans-Bold.ttf", 18};
inline constexpr rt::FontFace font23{"font23", "DejaVuSans-Bold.ttf", 23};
inline constexpr rt::FontFace font27{"font27", "DejaVuSans-Bold.ttf", 27};
inline constexpr rt::FontFace font35{"font35", "DejaVuSans-Bold.ttf", 35};
inline constexpr rt::FontFace font42{"font42", "DejaVuSans-Bold.ttf", 42};
}  // namespace face

inline constexpr rt::Font font14{face::font14}, font16{face::font16}, font18{face::font18},
    font23{face::font23}, font27{face::font27}, font35{face::font35}, font42{face::font42};

}  // namespace Font

// Text drawn before a font is picked is in font23.
void useGameFonts();

// The first of the fonts, largest first, in which the text is no wider than `room` points;
// the last one when none is. For captions of any length in a place of fixed size.
rt::Font fontFitting(const std::string& text, double room, std::initializer_list<rt::Font> largestFirst);
