/*
 * Sets the default font and picks the first listed font in which a caption fits.
 */
#include "presentation/fonts.h"

void useGameFonts() { rt::setDefaultFont(Font::font23); }

rt::Font fontFitting(const std::string& text, double room, std::initializer_list<rt::Font> largestFirst) {
  // An empty list returns this value-initialised font.
  rt::Font last{};
  for (const rt::Font f : largestFirst) {
    last = f;
    if (rt::textWidth(f, text) <= room) return f;
  }
  return last;
}
