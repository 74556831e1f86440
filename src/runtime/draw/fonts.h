#pragma once
// The game's named fonts; each maps to a DejaVu face at a point size.
#include <string>

namespace rt {

enum class Font { font14, font16, font18, font23, font27, font35, font42 };

struct FontFace {
  const char* name;
  const char* file;  // under /usr/share/fonts/truetype/dejavu/
  int size;
};

const FontFace& fontFace(Font f);

// The width in design points of the widest line of a text drawn in the font, and the
// height of its lines, as the window and the screenshot canvases lay it out; layouts use
// them to place a picture beside a caption whatever its length.
double textWidth(Font f, const std::string& text);
double lineHeight(Font f);

}  // namespace rt
