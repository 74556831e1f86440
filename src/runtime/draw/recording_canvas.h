#pragma once
// Keeps what one frame drew, for assertions in tests.
#include <string>
#include <vector>

#include "runtime/draw/canvas.h"
#include "runtime/draw/glyph_cover.h"
#include "runtime/draw/look.h"
#include "runtime/draw/view.h"

namespace rt {

class RecordingCanvas : public Canvas {
 public:
  // How a sprite call placed its picture: around its origin at a scale, or stretched (or
  // cut) into a box whose top-left corner is (x, y) and whose size is xs by ys.
  enum class Placed { atOrigin, inBox };
  struct SpriteCall {
    int spr, frame;
    double x, y, xs, ys, angle;
    int blend;
    double alpha;
    bool additive;
    Placed placed = Placed::atOrigin;
    Box part;  // the part of the frame's picture drawn; empty: all of it
    int seq = 0;
  };
  struct TextCall {
    double x, y;
    std::string text;
    Font font;
    std::string shown;  // as the screen shows it: a character no face has is a "?"
    HAlign align;
    int colour;
    double alpha;
    Box box;  // where its letters lie, in design space
    int seq = 0;
  };
  struct RectCall {
    double x1, y1, x2, y2;
    int colour;
    double alpha;
    int seq = 0;
  };
  // seq numbers the calls of a frame across the three lists, in drawing order.
  std::vector<SpriteCall> sprites;  // plain, stretched and part draws alike
  std::vector<TextCall> texts;
  std::vector<RectCall> rects;
  View view;  // the view of the frame, to place the calls on the screen

  void beginFrame(const View& v) override {
    view = v;
    seq_ = 0;
    sprites.clear();
    texts.clear();
    rects.clear();
  }
  void endFrame() override {}
  void sprite(int spr, int frame, double x, double y, double xs, double ys, double angle, int blend,
              double alpha, bool additive) override {
    sprites.push_back(
        {spr, frame, x, y, xs, ys, angle, blend, alpha, additive, Placed::atOrigin, {}, seq_++});
  }
  void spriteStretched(int spr, int frame, double x, double y, double w, double h, int blend,
                       double alpha) override {
    sprites.push_back({spr, frame, x, y, w, h, 0, blend, alpha, false, Placed::inBox, {}, seq_++});
  }
  void spritePart(int spr, int frame, double left, double top, double w, double h, double x, double y,
                  double xs, double ys, int blend, double alpha) override {
    sprites.push_back(
        {spr, frame, x, y, w * xs, h * ys, 0, blend, alpha, false, Placed::inBox, {left, top, w, h}, seq_++});
  }
  void rect(double x1, double y1, double x2, double y2, int colour, double alpha) override {
    rects.push_back({x1, y1, x2, y2, colour, alpha, seq_++});
  }
  void text(double x, double y, const std::string& s, Font font, HAlign align, int colour,
            double alpha) override {
    texts.push_back(
        {x, y, s, font, drawableText(font, s), align, colour, alpha, textBox(x, y, s, font, align), seq_++});
  }

 private:
  int seq_ = 0;
};

}  // namespace rt
