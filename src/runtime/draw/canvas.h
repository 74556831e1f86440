#pragma once
// What drawing reaches: a window, a software surface, a recorder or nothing.
#include <string>

#include "runtime/draw/fonts.h"

namespace rt {

struct View;

// Colours are integers with blue in the top byte and red in the low byte.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void beginFrame(const View& view) = 0;
  virtual void endFrame() = 0;
  // Sprite drawn around its origin; negative scales mirror; angle in degrees counterclockwise.
  virtual void sprite(int spr, int frame, double x, double y, double xs, double ys, double angle, int blend,
                      double alpha, bool additive) = 0;
  // Sprite stretched so that its box (from its top-left corner) is w x h.
  virtual void spriteStretched(int spr, int frame, double x, double y, double w, double h, int blend,
                               double alpha) = 0;
  // A part of the sprite's image (left, top, width, height in its own pixels), top-left at (x, y).
  virtual void spritePart(int spr, int frame, double left, double top, double w, double h, double x, double y,
                          double xs, double ys, int blend, double alpha) = 0;
  virtual void rect(double x1, double y1, double x2, double y2, int colour, double alpha) = 0;
  // Text whose top edge lies at y; the newline character breaks lines, "#" is shown as it is.
  virtual void text(double x, double y, const std::string& s, Font font, HAlign align, int colour,
                    double alpha) = 0;
};

// Draws nothing; counts calls.
class NullCanvas : public Canvas {
 public:
  long calls = 0;
  void beginFrame(const View&) override {}
  void endFrame() override {}
  void sprite(int, int, double, double, double, double, double, int, double, bool) override { ++calls; }
  void spriteStretched(int, int, double, double, double, double, int, double) override { ++calls; }
  void spritePart(int, int, double, double, double, double, double, double, double, double, int,
                  double) override {
    ++calls;
  }
  void rect(double, double, double, double, int, double) override { ++calls; }
  void text(double, double, const std::string&, Font, HAlign, int, double) override { ++calls; }
};

}  // namespace rt
