#pragma once
// Pieces the painted pictures are built from: symbols drawn into a box, and labels.
#include <string>

#include "presentation/painted/looks.h"
#include "runtime/draw/painter.h"

namespace painted {

using rt::paint::Box;
using rt::paint::Colour;
using rt::paint::Painter;

// A box with coordinates given as fractions of its size (0..1 across and down).
struct Area {
  Box b;
  float X(float u) const { return b.x0 + u * (b.x1 - b.x0); }
  float Y(float v) const { return b.y0 + v * (b.y1 - b.y0); }
  float w() const { return b.x1 - b.x0; }
  float h() const { return b.y1 - b.y0; }
  float m() const { return w() < h() ? w() : h(); }
  // The centred square of the box: symbols keep their proportions in wide boxes.
  Area square() const;
  Area inset(float fraction) const;
};

// Relative luminance, for picking a readable label colour.
float luminance(Colour c);

// The label fitted into the area (one line, or two when that reads larger), outlined.
void drawLabel(Painter& p, const std::string& text, Area a, Colour background);

// Symbols: each fills its area; `frame` and `frames` animate where a symbol moves.
void drawCoin(Painter& p, Area a, Colour c, int frame, int frames);
void drawGem(Painter& p, Area a, Colour c, Colour accent);
void drawStar(Painter& p, Area a, Colour c, float turnDeg);
void drawStarRing(Painter& p, Area a, Colour c, float turnDeg);
void drawChest(Painter& p, Area a, Colour c, Colour accent, bool open);
void drawArrow(Painter& p, Area a, Colour c, bool pointsRight, float bob);
void drawBolt(Painter& p, Area a, Colour c, Colour glow, int variant);
void drawCross(Painter& p, Area a, Colour c, Colour accent);
void drawBird(Painter& p, Area a, Colour c, Colour accent, float flap);
void drawLock(Painter& p, Area a, Colour c, Colour accent);
void drawTick(Painter& p, Area a, Colour c, Colour accent);
void drawCrown(Painter& p, Area a, Colour c, Colour accent);
void drawHeart(Painter& p, Area a, Colour c);
void drawHammer(Painter& p, Area a, Colour c, Colour accent);
void drawCup(Painter& p, Area a, Colour c, Colour accent);
void drawMedal(Painter& p, Area a, Colour c, Colour accent);
void drawPiggy(Painter& p, Area a, Colour c, Colour accent);
// The emblem centred in its area, light shapes with dark outlines so it reads on any disc.
void drawEmblem(Painter& p, Area a, Emblem e, Colour disc);
void drawPerson(Painter& p, Area a, Colour shirt, Colour skin, Colour hair);
// A thing a shop sells by its name ("cup", "pizza", "ring" ...) in the tint; false when the
// name is not one of them.
bool drawGoods(Painter& p, Area a, std::string_view name, Colour tint);
void drawArm(Painter& p, Area a, Colour sleeve, Colour skin);

}  // namespace painted
