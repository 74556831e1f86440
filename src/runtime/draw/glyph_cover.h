#pragma once
// Which installed face can draw a character: the text's own face first, then the fallback
// faces in order. A character none of them has is drawn as a question mark, never as the
// empty box a face puts in for a glyph it lacks.
#include <string>
#include <vector>

#include "runtime/draw/fonts.h"

namespace rt {

// The faces tried, in order, for a character the text's face lacks (files under the font
// folder of FontFace).
const std::vector<const char*>& fallbackFontFiles();

// 0: the face itself; i >= 1: fallbackFontFiles()[i - 1]; -1: no face has it. A face whose
// file cannot be read counts as having every character.
int glyphFace(const FontFace& face, char32_t ch);

// A run of one line drawn in one face (the index as glyphFace gives it).
struct GlyphRun {
  int face;
  std::string text;  // UTF-8
};
std::vector<GlyphRun> glyphRuns(const FontFace& face, const std::string& line);

// The text with every character no face can draw replaced by "?".
std::string drawableText(Font f, const std::string& text);

}  // namespace rt
