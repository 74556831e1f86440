#pragma once
// Anti-aliased filling of signed-distance shapes into an Image (generated art).
#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/draw/image.h"

namespace rt::paint {

// Straight (not premultiplied) colour, channels 0..1.
struct Colour {
  float r = 0, g = 0, b = 0, a = 1;
};

Colour fromArgb(uint32_t argb);
uint32_t toArgb(Colour c);
Colour mix(Colour a, Colour b, float t);
Colour lighter(Colour c, float t);  // toward white by t
Colour darker(Colour c, float t);   // toward black by t
Colour withAlpha(Colour c, float a);
Colour hueShift(Colour c, float degrees);

struct Point {
  float x, y;
};

struct Box {
  float x0, y0, x1, y1;
};

// Distance to the outline in pixels, negative inside; box bounds where it can be negative.
struct Shape {
  std::function<float(float, float)> distance;
  Box box;
};

Shape circle(float cx, float cy, float r);
Shape ellipse(float cx, float cy, float rx, float ry);
Shape roundBox(float x0, float y0, float x1, float y1, float radius);
Shape polygon(std::vector<Point> points);
Shape segment(Point a, Point b, float halfWidth);
Shape ring(float cx, float cy, float r, float halfWidth);
Shape unite(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
Shape grow(Shape s, float by);  // negative shrinks

// The colour of a fill at a pixel centre.
using Paint = std::function<Colour(float, float)>;
Paint flat(Colour c);
Paint vertical(Colour top, Colour bottom, float y0, float y1);
Paint radial(Colour centre, Colour edge, float cx, float cy, float r);

// Points of a regular star or polygon around a centre; angle 0 points up.
std::vector<Point> starPoints(float cx, float cy, float outer, float inner, int tips, float angleDeg);

class Painter {
 public:
  explicit Painter(Image& img) : img_(img) {}
  Image& image() { return img_; }
  int width() const { return img_.width; }
  int height() const { return img_.height; }

  void fill(const Shape& s, Colour c) { fill(s, flat(c)); }
  void fill(const Shape& s, const Paint& p);
  // The band of the outline, `width` wide, centred on it.
  void stroke(const Shape& s, float width, Colour c);
  // A blurred copy of the shape (soft shadows and glows), `softness` pixels wide.
  void soft(const Shape& s, float softness, Colour c);
  // Blends c over one pixel with the given coverage (0..1); outside pixels are ignored.
  void blend(int x, int y, Colour c, float coverage);

 private:
  // Where coverage ends: nothing at distance >= outer (of |d| for bands), all at d <= -inner.
  struct Reach {
    float outer, inner;
    bool band;
  };
  template <class Cover>
  void cover(const Shape& s, float pad, const Paint& p, const Reach& reach, Cover coverage);
  Image& img_;
};

}  // namespace rt::paint
