#pragma once
// Fonts: a DejaVu face at a point size. The game keeps its named faces for the whole run
// and draws with handles to them; the runtime only draws and measures them.
#include <string>

#include "runtime/draw/look.h"

namespace rt {

struct FontFace {
  const char* name;
  const char* file;  // under /usr/share/fonts/truetype/dejavu/
  int size;
};

// A handle to a face that lives as long as the run; the empty handle has none.
class Font {
 public:
  constexpr Font() = default;
  constexpr explicit Font(const FontFace& face) : face_(&face) {}
  constexpr const FontFace* face() const { return face_; }
  bool operator==(const Font&) const = default;

 private:
  const FontFace* face_ = nullptr;
};

// The font of text drawn before any font is picked; the game sets it at start.
void setDefaultFont(Font f);
Font defaultFont();

// The face behind a handle; the empty handle's has no name, no file and size 0.
const FontFace& fontFace(Font f);

// The width in design points of the widest line of a text drawn in the font, and the
// height of its lines, as the window and the screenshot canvases lay it out; layouts use
// them to place a picture beside a caption whatever its length.
double textWidth(Font f, const std::string& text);
double lineHeight(Font f);

// Where the letters of a text drawn with its top edge at y lie: from the capitals' top to a
// little below the last line's base, as wide as textWidth measures it.
Box textBox(double x, double y, const std::string& text, Font f, HAlign align);

}  // namespace rt
