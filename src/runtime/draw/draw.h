#pragma once
// The shared drawing state (colour, alpha, font, alignment) in front of a canvas.
#include <string>

#include "runtime/draw/canvas.h"

namespace rt {

class Draw {
 public:
  explicit Draw(Canvas& c) : canvas_(&c) {}
  void setCanvas(Canvas& c) { canvas_ = &c; }
  Canvas& canvas() { return *canvas_; }

  void setColour(int c) { colour_ = c; }
  void setAlpha(double a) { alpha_ = a; }
  void setFont(Font f) { font_ = f; }
  void setHalign(HAlign a) { halign_ = a; }
  int colour() const { return colour_; }
  double alpha() const { return alpha_; }
  Font font() const { return font_ == Font{} ? defaultFont() : font_; }
  HAlign halign() const { return halign_; }

  void sprite(int spr, int frame, double x, double y, double xs = 1, double ys = 1, double angle = 0,
              int blend = 16777215, double alpha = 1, bool additive = false) {
    canvas_->sprite(spr, frame, x, y, xs, ys, angle, blend, alpha, additive);
  }
  void spriteStretched(int spr, int frame, double x, double y, double w, double h,
                       int blend = 16777215, double alpha = 1) {
    canvas_->spriteStretched(spr, frame, x, y, w, h, blend, alpha);
  }
  void spritePart(int spr, int frame, double left, double top, double w, double h, double x,
                  double y, double xs = 1, double ys = 1, int blend = 16777215, double alpha = 1) {
    canvas_->spritePart(spr, frame, left, top, w, h, x, y, xs, ys, blend, alpha);
  }
  // Filled rectangle in the current colour and alpha.
  void rect(double x1, double y1, double x2, double y2) {
    canvas_->rect(x1, y1, x2, y2, colour_, alpha_);
  }
  // Text in the current font, colour, alpha and alignment.
  void text(double x, double y, const std::string& s) {
    canvas_->text(x, y, s, font(), halign_, colour_, alpha_);
  }

 private:
  Canvas* canvas_;
  int colour_ = 16777215;
  double alpha_ = 1;
  Font font_;  // none picked yet: the default font
  HAlign halign_ = HAlign::left;
};

}  // namespace rt
