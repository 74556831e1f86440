/*
 * Describes shapes as distance functions with a bounding box and paints them into an Image with
 * smooth edges. The shape builders capture their values by copy, so shapes can be nested freely
 * through unite, intersect, subtract and grow. Filling, stroking and soft shadows share one path:
 * cover samples the distance at pixel centres inside the padded box, turns it into coverage and
 * passes covered pixels to blend, which composites them over what the image already holds.
 */
#include "runtime/draw/painter.h"

#include <algorithm>
#include <cmath>

namespace rt::paint {

namespace {

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

Box unionBox(const Box& a, const Box& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Box intersectBox(const Box& a, const Box& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

}  // namespace

Colour fromArgb(uint32_t argb) {
  return {float((argb >> 16) & 255) / 255.0f, float((argb >> 8) & 255) / 255.0f, float(argb & 255) / 255.0f,
          float(argb >> 24) / 255.0f};
}

uint32_t toArgb(Colour c) {
  // Clamping keeps an out-of-range channel from spilling into its neighbour's byte; adding 0.5
  // rounds to nearest, so 0.5 becomes 128.
  auto byte = [](float v) { return uint32_t(clamp01(v) * 255.0f + 0.5f); };
  return byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

Colour mix(Colour a, Colour b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Colour lighter(Colour c, float t) {
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

Colour darker(Colour c, float t) { return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t), c.a}; }

Colour withAlpha(Colour c, float a) { return {c.r, c.g, c.b, a}; }

Colour hueShift(Colour c, float degrees) {
  // Rotation about the grey axis keeps brightness roughly and needs no HSV round trip.
  const float a = degrees * float(M_PI) / 180.0f;
  // Each output channel's three weights add up to 1, so greys stay as they are. At 120 degrees m0
  // and m1 are 0 and m2 is 1, which turns pure red into pure green.
  const float cs = std::cos(a), sn = std::sin(a), k = (1 - cs) / 3, s3 = sn / std::sqrt(3.0f);
  const float m0 = cs + k, m1 = k - s3, m2 = k + s3;
  return {clamp01(c.r * m0 + c.g * m1 + c.b * m2), clamp01(c.r * m2 + c.g * m0 + c.b * m1),
          clamp01(c.r * m1 + c.g * m2 + c.b * m0), c.a};
}

Shape circle(float cx, float cy, float r) {
  return {[=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, {cx - r, cy - r, cx + r, cy + r}};
}

Shape ellipse(float cx, float cy, float rx, float ry) {
  rx = std::max(rx, 0.01f);
  ry = std::max(ry, 0.01f);
  // Distance in the scaled space times the smaller radius: close enough near the outline.
  const float m = std::min(rx, ry);
  // The result never overstates the distance, which the skipping in cover depends on. With radii
  // 10 and 5, a point 2 beyond the long end measures (1.2 - 1) * 5 = 1.
  return {[=](float x, float y) { return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * m; },
          {cx - rx, cy - ry, cx + rx, cy + ry}};
}

Shape roundBox(float x0, float y0, float x1, float y1, float radius) {
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const float hx = std::abs(x1 - x0) / 2, hy = std::abs(y1 - y0) / 2;
  const float r = std::clamp(radius, 0.0f, std::min(hx, hy));
  return {[=](float x, float y) {
            // qx and qy are measured from the centre of the nearest corner's arc. Both positive
            // means the corner region, where the hypotenuse counts; otherwise the nearer side
            // decides. The centre of a 20 x 10 box with radius 2 has q = (-8, -3) and distance -3
            // - 2 = -5.
            const float qx = std::abs(x - cx) - hx + r, qy = std::abs(y - cy) - hy + r;
            return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
          },
          {cx - hx, cy - hy, cx + hx, cy + hy}};
}

Shape polygon(std::vector<Point> pts) {
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (const Point& p : pts) b = unionBox(b, {p.x, p.y, p.x, p.y});
  // Fewer than three points enclose nothing, so the shape is far away everywhere and paints no
  // pixel.
  if (pts.size() < 3) return {[](float, float) { return 1e9f; }, {0, 0, 0, 0}};
  return {[pts = std::move(pts)](float x, float y) {
            // d keeps the smallest squared distance to an edge, while s flips for each edge
            // crossed by a horizontal ray from the point. An odd number of crossings means inside,
            // whichever way round the points are listed.
            float d = 1e30f, s = 1;
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
              const float ex = pts[j].x - pts[i].x, ey = pts[j].y - pts[i].y;
              const float wx = x - pts[i].x, wy = y - pts[i].y;
              const float t =
                  std::clamp((wx * ex + wy * ey) / std::max(ex * ex + ey * ey, 1e-9f), 0.0f, 1.0f);
              const float bx = wx - ex * t, by = wy - ey * t;
              d = std::min(d, bx * bx + by * by);
              // One comparison includes its end and the other does not, so a corner shared by two
              // edges is not counted twice.
              const bool c1 = y >= pts[i].y, c2 = y<pts[j].y, c3 = ex * wy> ey * wx;
              if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
            }
            return s * std::sqrt(d);
          },
          b};
}

Shape segment(Point a, Point b, float hw) {
  return {
      [=](float x, float y) {
        const float ex = b.x - a.x, ey = b.y - a.y, wx = x - a.x, wy = y - a.y;
        // Clamping t to the ends gives the segment round caps; when a and b coincide it becomes a
        // disc of radius hw.
        const float t = std::clamp((wx * ex + wy * ey) / std::max(ex * ex + ey * ey, 1e-9f), 0.0f, 1.0f);
        return std::hypot(wx - ex * t, wy - ey * t) - hw;
      },
      {std::min(a.x, b.x) - hw, std::min(a.y, b.y) - hw, std::max(a.x, b.x) + hw, std::max(a.y, b.y) + hw}};
}

Shape ring(float cx, float cy, float r, float hw) {
  return {[=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - r) - hw; },
          {cx - r - hw, cy - r - hw, cx + r + hw, cy + r + hw}};
}

Shape unite(Shape a, Shape b) {
  const Box box = unionBox(a.box, b.box);
  return {[a = std::move(a.distance), b = std::move(b.distance)](float x, float y) {
            return std::min(a(x, y), b(x, y));
          },
          box};
}

Shape intersect(Shape a, Shape b) {
  // Shapes lying far apart give an inverted box, and cover's loops then visit nothing.
  const Box box = intersectBox(a.box, b.box);
  return {[a = std::move(a.distance), b = std::move(b.distance)](float x, float y) {
            return std::max(a(x, y), b(x, y));
          },
          box};
}

Shape subtract(Shape a, Shape b) {
  const Box box = a.box;
  return {[a = std::move(a.distance), b = std::move(b.distance)](float x, float y) {
            // Negating b's distance swaps its inside and outside. The result cannot reach beyond
            // a, so a's box still bounds it.
            return std::max(a(x, y), -b(x, y));
          },
          box};
}

Shape grow(Shape s, float by) {
  const Box box{s.box.x0 - by, s.box.y0 - by, s.box.x1 + by, s.box.y1 + by};
  return {[d = std::move(s.distance), by](float x, float y) { return d(x, y) - by; }, box};
}

Paint flat(Colour c) {
  return [c](float, float) { return c; };
}

Paint vertical(Colour top, Colour bottom, float y0, float y1) {
  // The floor on the height avoids a division by zero when y0 and y1 are equal.
  return [=](float, float y) { return mix(top, bottom, clamp01((y - y0) / std::max(y1 - y0, 1e-3f))); };
}

Paint radial(Colour centre, Colour edge, float cx, float cy, float r) {
  return [=](float x, float y) {
    return mix(centre, edge, clamp01(std::hypot(x - cx, y - cy) / std::max(r, 1e-3f)));
  };
}

std::vector<Point> starPoints(float cx, float cy, float outer, float inner, int tips, float angleDeg) {
  std::vector<Point> pts;
  // A positive inner radius puts a notch between tips: 5 tips give 10 points, 36 degrees apart,
  // alternating outer and inner. Otherwise the result is a regular polygon. Since y grows
  // downwards, angles turn clockwise.
  const int n = inner > 0 ? tips * 2 : tips;
  for (int i = 0; i < n; ++i) {
    const float r = (inner > 0 && i % 2) ? inner : outer;
    const float a = (angleDeg + 360.0f * float(i) / float(n)) * float(M_PI) / 180.0f;
    pts.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
  }
  return pts;
}

void Painter::blend(int x, int y, Colour c, float coverage) {
  if (x < 0 || y < 0 || x >= img_.width || y >= img_.height) return;
  const float sa = clamp01(c.a * coverage);
  if (sa <= 0) return;
  uint32_t& px = img_.at(x, y);
  if (sa >= 1 || (px >> 24) == 0) {
    // Opaque paint, or nothing below: no mixing needed.
    px = toArgb(withAlpha(c, sa));
    return;
  }
  const Colour d = fromArgb(px);
  // Source-over compositing on straight colour, hence the division by the new alpha. White at 0.5
  // over black at 0.5 gives oa = 0.75 and channels of 0.5 / 0.75, about 0.67.
  const float oa = sa + d.a * (1 - sa);
  if (oa <= 0) return;
  const float dw = d.a * (1 - sa);
  px = toArgb({(c.r * sa + d.r * dw) / oa, (c.g * sa + d.g * dw) / oa, (c.b * sa + d.b * dw) / oa, oa});
}

template <class Cover>
void Painter::cover(const Shape& s, float pad, const Paint& p, const Reach& reach, Cover coverage) {
  const int x0 = std::max(0, int(std::floor(s.box.x0 - pad))),
            y0 = std::max(0, int(std::floor(s.box.y0 - pad)));
  const int x1 = std::min(img_.width - 1, int(std::ceil(s.box.x1 + pad)));
  const int y1 = std::min(img_.height - 1, int(std::ceil(s.box.y1 + pad)));
  // The distance changes by at most one per pixel, so far from the edge whole runs of a row
  // can be skipped (outside) or filled without asking the shape again (inside).
  for (int y = y0; y <= y1; ++y) {
    const float fy = float(y) + 0.5f;
    for (int x = x0; x <= x1;) {
      const float fx = float(x) + 0.5f;
      const float d = s.distance(fx, fy);
      const float e = reach.band ? std::abs(d) : d;
      if (e >= reach.outer) {
        // At distance 7.3 with outer 0.5 the next 6 pixels cannot be reached by the shape. The
        // minimum of 1 keeps the loop moving.
        x += std::max(1, int(e - reach.outer));
        continue;
      }
      // At d = -5 with inner 0.5, this pixel and the next 4 are fully covered. Bands are excluded
      // because deep inside the outline they have no paint.
      if (!reach.band && d <= -reach.inner) {
        const int run = std::min(x1, x + std::max(0, int(-d - reach.inner)));
        for (; x <= run; ++x) blend(x, y, p(float(x) + 0.5f, fy), 1);
        continue;
      }
      const float c = coverage(d);
      if (c > 0) blend(x, y, p(fx, fy), c);
      ++x;
    }
  }
}

void Painter::fill(const Shape& s, const Paint& p) {
  // A pixel centred on the outline gets half coverage; half a pixel further in it is full, half a
  // pixel out it is none.
  cover(s, 1, p, {0.5f, 0.5f, false}, [](float d) { return clamp01(0.5f - d); });
}

void Painter::stroke(const Shape& s, float width, Colour c) {
  const float hw = width / 2;
  // The band reaches hw outside the shape, so the box is padded by that much more. With width 2,
  // coverage is full up to |d| = 0.5 and gone at 1.5.
  cover(s, hw + 1, flat(c), {hw + 0.5f, 0, true},
        [hw](float d) { return clamp01(0.5f - (std::abs(d) - hw)); });
}

void Painter::soft(const Shape& s, float softness, Colour c) {
  const float k = std::max(softness, 0.5f);
  cover(s, k, flat(c), {k / 2, k / 2, false}, [k](float d) {
    // The fade is centred on the outline and eased at both ends. With softness 8 it is 0 at d = 4,
    // one half at d = 0 and full at d = -4.
    const float t = clamp01(0.5f - d / k);
    return t * t * (3 - 2 * t);
  });
}

}  // namespace rt::paint
