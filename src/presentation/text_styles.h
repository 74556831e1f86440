#pragma once
// The game's two caption styles: a drop shadow, or a black outline. They use the caller's
// font and alignment, set colour and alpha and leave them set.
#include <string>

#include "runtime/draw/colour.h"

namespace rt {
class Draw;
}

// Shadowed text: the text is drawn as given ("#" shows as it is).
void drawSh2(rt::Draw& d, double x, double y, const std::string& text, rt::Colour colour);  // counts, prices
void drawSh2X(rt::Draw& d, double x, double y, const std::string& text,
              rt::Colour colour);  // shadow straight below
void drawSh3(rt::Draw& d, double x, double y, const std::string& text, rt::Colour colour);  // a finer shadow

// Outlined text: every "#" becomes a line break.
void draw_outline(rt::Draw& d, double x, double y, const std::string& text);      // the main caption, white
void draw_outlineSoft(rt::Draw& d, double x, double y, const std::string& text);  // a lighter outline, white
void draw_outline2(rt::Draw& d, double x, double y, const std::string& text, rt::Colour colour);
// The same outline, the text drawn as given: what players type ("#" included) shows as typed.
void draw_outline2AsTyped(rt::Draw& d, double x, double y, const std::string& text, rt::Colour colour);

// "#" turned into line breaks.
std::string hashToLineBreaks(std::string text);
