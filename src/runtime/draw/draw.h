#pragma once
// The shared drawing state (colour, alpha, font, alignment) in front of a canvas.
#include <string>

#include "runtime/draw/canvas.h"
#include "runtime/draw/look.h"

namespace rt {

class Draw {
 public:
  explicit Draw(Canvas& c) : canvas_(&c) {}
  void setCanvas(Canvas& c) { canvas_ = &c; }
  Canvas& canvas() { return *canvas_; }

  void setColour(Colour c) { colour_ = c; }
  void setAlpha(double a) { alpha_ = a; }
  void setFont(Font f) { font_ = f; }
  void setHalign(HAlign a) { halign_ = a; }
  Colour colour() const { return colour_; }
  double alpha() const { return alpha_; }
  Font font() const { return font_ == Font{} ? defaultFont() : font_; }
  HAlign halign() const { return halign_; }

  // Sprite drawn around its origin at `at`.
  void sprite(int spr, int frame, Point at, const Look& look = {}) {
    canvas_->sprite(spr, frame, at.x, at.y, look.scale.x, look.scale.y, look.angle, look.blend.packed,
                    look.alpha, look.additive);
  }
  // Sprite stretched to fill the box.
  void spriteStretched(int spr, int frame, Box box) {
    canvas_->spriteStretched(spr, frame, box.x, box.y, box.w, box.h, Colour::white.packed, 1);
  }
  // The part of the sprite's image inside `part` (its own pixels), top-left at `at`.
  void spritePart(int spr, int frame, Box part, Point at) {
    canvas_->spritePart(spr, frame, part.x, part.y, part.w, part.h, at.x, at.y, 1, 1, Colour::white.packed,
                        1);
  }
  // Filled rectangle in the current colour and alpha.
  void rect(double x1, double y1, double x2, double y2) {
    canvas_->rect(x1, y1, x2, y2, colour_.packed, alpha_);
  }
  // Text in the current font, colour, alpha and alignment.
  void text(double x, double y, const std::string& s) {
    canvas_->text(x, y, s, font(), halign_, colour_.packed, alpha_);
  }

 private:
  Canvas* canvas_;
  Colour colour_ = Colour::white;
  double alpha_ = 1;
  Font font_;  // none picked yet: the default font
  HAlign halign_ = HAlign::left;
};

}  // namespace rt
