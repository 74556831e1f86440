#pragma once
// The game's named fonts; each maps to a DejaVu face at a point size.

namespace rt {

enum class Font { font14, font16, font18, font23, font27, font35, font42 };

struct FontFace {
  const char* name;
  const char* file;  // under /usr/share/fonts/truetype/dejavu/
  int size;
};

const FontFace& fontFace(Font f);

}  // namespace rt
