// Things a shop sells, drawn from a few shapes each: cups and glasses, dishes, clothes, gym
// gear, appliances, jewels, drinks and games of chance. Each is named by a word and takes
// a tint for its main part, so one shape serves several goods.
// Hand-laid tables: kept as they are laid out.
// clang-format off
#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "presentation/painted/parts.h"

namespace painted {

using namespace rt::paint;

namespace {

// Draws shop goods as layered vector shapes, picking a drawing function by name from one table.
// drawGoods looks the word up, bundles painter, squared area and tint into a Goods, and hands that
// to the function found; knownGoods answers whether a word is accepted, and also accepts words
// that labelEmblem recognises. The drawing functions keep no state, so what they share is the
// Goods helpers and the constant colours. Within each function the order of calls matters, because
// later shapes cover earlier ones.
const Colour white{1, 1, 1, 1};
const Colour ink{0.1f, 0.08f, 0.12f, 1};

// Holds the painter by reference, so a Goods must not outlive it; drawGoods builds one just for
// the length of a call. Coordinates u and v are mostly between 0 and 1, with v growing downwards.
// Positions go through X and Y, while line widths, corner radii and disc radii scale with m(), and
// oval radii with w() and h().
struct Goods {
  Painter& p;
  Area a;
  Colour c;  // the tint
  // The floor of 1.5 keeps outlines visible on small pictures: with m() at 100 the width is 3.5,
  // but at 40 the product is 1.4 and 1.5 is used instead.
  float line() const { return std::max(1.5f, a.m() * 0.035f); }
  // The stroke follows the fill so the fill cannot paint over the inner part of the outline.
  void inked(const Shape& s, const Paint& paint) const {
    p.fill(s, paint);
    p.stroke(s, line(), ink);
  }
  void inked(const Shape& s, Colour col) const { inked(s, flat(col)); }
  // Runs from a lighter tint at v0 to a darker one at v1. Callers pass roughly the top and bottom
  // of the shape; change these along with the shape, or the gradient no longer fits it.
  Paint shade(Colour col, float v0, float v1) const { return vertical(lighter(col, 0.25f), darker(col, 0.2f), a.Y(v0), a.Y(v1)); }
  Shape box(float u0, float v0, float u1, float v1, float r = 0.04f) const {
    return roundBox(a.X(u0), a.Y(v0), a.X(u1), a.Y(v1), a.m() * r);
  }
  Shape disc(float u, float v, float r) const { return circle(a.X(u), a.Y(v), a.m() * r); }
  Shape oval(float u, float v, float ru, float rv) const { return ellipse(a.X(u), a.Y(v), a.w() * ru, a.h() * rv); }
  // The points are joined in the order given, so they must walk round the outline; swapping two
  // makes the sides cross.
  Shape poly(std::initializer_list<Point> uv) const {
    std::vector<Point> pts;
    for (const Point& q : uv) pts.push_back({a.X(q.x), a.Y(q.y)});
    return polygon(pts);
  }
  // Shares its name with the outline width above; the arguments tell them apart. Here the width is
  // a fraction of m(), not a finished stroke width.
  Shape line(Point p0, Point p1, float width) const {
    return segment({a.X(p0.x), a.Y(p0.y)}, {a.X(p1.x), a.Y(p1.y)}, a.m() * width);
  }
  void glint(float u, float v) const { p.fill(oval(u, v, 0.05f, 0.03f), withAlpha(white, 0.7f)); }
};

// The glass colour has an alpha of 0.55, so whatever is already painted shows through it. Liquids
// are therefore painted after the glass, to keep their own colour.
const Colour china{0.97f, 0.95f, 0.9f, 1}, glassTint{0.8f, 0.92f, 1, 0.55f}, steel{0.78f, 0.8f, 0.85f, 1};
const Colour wood{0.6f, 0.38f, 0.2f, 1}, gold{0.98f, 0.78f, 0.22f, 1};

// Drinks and coffee.
void cup(const Goods& g) {
  g.inked(g.oval(0.5f, 0.84f, 0.4f, 0.07f), darker(china, 0.12f));
  // The handle comes before the body, whose right edge passes near u 0.77 at this height. That
  // hides about the left half of the ring centred at 0.78.
  g.inked(ring(g.a.X(0.78f), g.a.Y(0.55f), g.a.m() * 0.1f, g.a.m() * 0.035f), china);
  g.inked(g.poly({{0.18f, 0.36f}, {0.8f, 0.36f}, {0.72f, 0.8f}, {0.26f, 0.8f}}), g.shade(china, 0.36f, 0.8f));
  g.p.fill(g.oval(0.49f, 0.37f, 0.3f, 0.05f), g.c);
}
void espresso(const Goods& g) {
  g.inked(g.oval(0.5f, 0.82f, 0.34f, 0.07f), darker(china, 0.1f));
  g.inked(g.box(0.3f, 0.48f, 0.66f, 0.8f, 0.1f), g.shade(china, 0.48f, 0.8f));
  // Unlike in cup, the handle is painted after the body and lies over its right edge at 0.66.
  g.inked(ring(g.a.X(0.72f), g.a.Y(0.6f), g.a.m() * 0.07f, g.a.m() * 0.03f), china);
  g.p.fill(g.oval(0.48f, 0.5f, 0.16f, 0.035f), g.c);
  for (float u : {0.42f, 0.54f}) g.p.fill(g.line({u, 0.42f}, {u + 0.03f, 0.3f}, 0.02f), withAlpha(white, 0.9f));
}
void tallGlass(const Goods& g) {
  g.inked(g.poly({{0.3f, 0.16f}, {0.7f, 0.16f}, {0.64f, 0.9f}, {0.36f, 0.9f}}), glassTint);
  // The drink is inset slightly from the glass, so the glass outline stays visible around it.
  g.p.fill(g.poly({{0.32f, 0.34f}, {0.68f, 0.34f}, {0.64f, 0.88f}, {0.36f, 0.88f}}), g.shade(g.c, 0.34f, 0.88f));
  g.inked(g.oval(0.5f, 0.22f, 0.22f, 0.1f), white);  // cream
  g.p.fill(g.line({0.58f, 0.2f}, {0.72f, 0.04f}, 0.025f), Colour{0.9f, 0.2f, 0.25f, 1});
}
void icedGlass(const Goods& g) {
  g.inked(g.poly({{0.28f, 0.2f}, {0.72f, 0.2f}, {0.66f, 0.9f}, {0.34f, 0.9f}}), glassTint);
  g.p.fill(g.poly({{0.3f, 0.36f}, {0.7f, 0.36f}, {0.66f, 0.88f}, {0.34f, 0.88f}}), g.shade(g.c, 0.36f, 0.88f));
  // Each cube reaches 0.07 sideways and 0.06 up and down from its centre. The first spans v 0.34
  // to 0.46, so it just breaks the drink's surface at 0.36.
  for (const Point q : {Point{0.4f, 0.4f}, Point{0.56f, 0.46f}, Point{0.46f, 0.58f}})
    g.inked(g.box(q.x - 0.07f, q.y - 0.06f, q.x + 0.07f, q.y + 0.06f, 0.02f), withAlpha(white, 0.85f));
}
void beer(const Goods& g) {
  g.inked(ring(g.a.X(0.7f), g.a.Y(0.55f), g.a.m() * 0.13f, g.a.m() * 0.04f), glassTint);
  g.inked(g.box(0.24f, 0.26f, 0.66f, 0.9f, 0.05f), g.shade(g.c, 0.26f, 0.9f));
  // The three discs are united before inking, so the foam gets one outline with no lines inside.
  // It reaches down to about v 0.34 and so covers the top edge of the glass at 0.26.
  g.inked(unite(g.disc(0.32f, 0.24f, 0.1f), unite(g.disc(0.46f, 0.2f, 0.12f), g.disc(0.6f, 0.25f, 0.09f))), white);
}
void wineGlass(const Goods& g) {
  g.inked(g.oval(0.5f, 0.9f, 0.22f, 0.05f), glassTint);
  g.p.fill(g.line({0.5f, 0.6f}, {0.5f, 0.88f}, 0.025f), glassTint);
  // The full oval would span v 0.04 to 0.64; the box cuts off everything above 0.12 to leave an
  // open rim. The wine below uses a slightly smaller oval cut at 0.32, which gives it a level
  // surface.
  g.inked(intersect(g.oval(0.5f, 0.34f, 0.26f, 0.3f), g.box(0, 0.12f, 1, 1)), glassTint);
  g.p.fill(intersect(g.oval(0.5f, 0.34f, 0.24f, 0.28f), g.box(0, 0.32f, 1, 1)), g.c);
}
void flute(const Goods& g) {
  g.inked(g.oval(0.5f, 0.9f, 0.18f, 0.05f), glassTint);
  g.p.fill(g.line({0.5f, 0.62f}, {0.5f, 0.88f}, 0.022f), glassTint);
  g.inked(g.poly({{0.4f, 0.08f}, {0.6f, 0.08f}, {0.56f, 0.62f}, {0.44f, 0.62f}}), glassTint);
  g.p.fill(g.poly({{0.41f, 0.2f}, {0.59f, 0.2f}, {0.555f, 0.6f}, {0.445f, 0.6f}}), g.c);
  // The sine gives the bubbles a small sideways scatter that is the same on every redraw: u comes
  // out near 0.512, 0.501 and 0.503.
  for (float v : {0.3f, 0.42f, 0.52f}) g.p.fill(g.disc(0.5f + 0.03f * std::sin(v * 30), v, 0.015f), white);
}
void bottle(const Goods& g) {
  // Body, neck and shoulders overlap and are united, so the outline runs round the whole bottle
  // without seams where they meet.
  const Shape body = unite(g.box(0.3f, 0.36f, 0.7f, 0.94f, 0.08f), unite(g.box(0.43f, 0.08f, 0.57f, 0.4f, 0.02f),
                                                                      g.poly({{0.3f, 0.42f}, {0.43f, 0.28f}, {0.57f, 0.28f}, {0.7f, 0.42f}})));
  g.inked(body, g.shade(g.c, 0.1f, 0.94f));
  g.inked(g.box(0.41f, 0.04f, 0.59f, 0.12f, 0.02f), Colour{0.3f, 0.2f, 0.12f, 1});
  g.inked(g.box(0.34f, 0.56f, 0.66f, 0.78f, 0.02f), china);
  g.glint(0.38f, 0.46f);
}

// Dishes.
void sandwich(const Goods& g) {
  const Colour bread{0.95f, 0.78f, 0.45f, 1};
  g.inked(g.poly({{0.08f, 0.74f}, {0.5f, 0.2f}, {0.92f, 0.74f}}), g.shade(bread, 0.2f, 0.74f));
  g.inked(g.poly({{0.1f, 0.74f}, {0.9f, 0.74f}, {0.86f, 0.8f}, {0.14f, 0.8f}}), Colour{0.35f, 0.75f, 0.25f, 1});
  g.inked(g.box(0.12f, 0.8f, 0.88f, 0.9f, 0.02f), g.shade(bread, 0.8f, 0.9f));
  // Left slightly transparent so the bread's shading shows through the tinted filling.
  g.p.fill(g.poly({{0.3f, 0.6f}, {0.5f, 0.36f}, {0.7f, 0.6f}}), withAlpha(g.c, 0.8f));
}
void spaghetti(const Goods& g) {
  g.inked(g.oval(0.5f, 0.72f, 0.46f, 0.16f), china);
  const Colour pasta{0.98f, 0.85f, 0.45f, 1};
  g.inked(g.oval(0.5f, 0.6f, 0.3f, 0.18f), pasta);
  // Strands are strokes with no fill, so the pasta stays visible between them. The sauce is
  // painted afterwards and hides part of the upper ones.
  for (float v : {0.5f, 0.58f, 0.66f}) g.p.stroke(g.oval(0.5f, v, 0.22f, 0.05f), g.line(), darker(pasta, 0.25f));
  g.inked(g.oval(0.5f, 0.48f, 0.16f, 0.1f), g.c);
  g.p.fill(g.line({0.62f, 0.5f}, {0.86f, 0.14f}, 0.025f), steel);
}
void drumstick(const Goods& g) {
  g.inked(unite(g.line({0.3f, 0.7f}, {0.16f, 0.86f}, 0.05f), unite(g.disc(0.14f, 0.84f, 0.06f), g.disc(0.2f, 0.9f, 0.06f))), china);
  g.inked(g.oval(0.56f, 0.42f, 0.32f, 0.3f), g.shade(g.c, 0.12f, 0.72f));
  g.glint(0.48f, 0.28f);
}
void pizza(const Goods& g) {
  const Colour crust{0.9f, 0.62f, 0.3f, 1}, cheese{1, 0.85f, 0.35f, 1};
  g.inked(g.poly({{0.5f, 0.92f}, {0.1f, 0.18f}, {0.9f, 0.18f}}), cheese);
  // The crust follows the cheese to cover the wedge's straight top edge at v 0.18.
  g.inked(g.box(0.08f, 0.1f, 0.92f, 0.22f, 0.06f), g.shade(crust, 0.1f, 0.22f));
  for (const Point q : {Point{0.38f, 0.36f}, Point{0.6f, 0.4f}, Point{0.5f, 0.62f}}) g.inked(g.disc(q.x, q.y, 0.07f), g.c);
}
// A folded shell lying tilted on its curve, the filling bulging out along its open edge and
// the shell's far half showing behind it.
Shape halfMoon(const Goods& g, Point centre, float r, float tilt) {
  std::vector<Point> pts;
  // Both ends of the arc are included, giving 25 points; the polygon's closing side is the
  // straight open edge.
  constexpr int steps = 24;
  for (int i = 0; i <= steps; ++i) {
    // The angle covers half a turn, from -tilt to pi - tilt. With y growing downwards the curve
    // bulges down, and a positive tilt lifts the right end: for r 0.4 and tilt 0.4 the ends lie
    // about 0.37 to either side of the centre, the right one 0.16 above it and the left one 0.16
    // below.
    const float t = -tilt + 3.14159265f * float(i) / steps;
    pts.push_back({g.a.X(centre.x) + g.a.m() * r * std::cos(t), g.a.Y(centre.y) + g.a.m() * r * std::sin(t)});
  }
  return polygon(pts);
}
void taco(const Goods& g) {
  const Colour shell{0.98f, 0.78f, 0.3f, 1}, lettuce{0.35f, 0.75f, 0.25f, 1}, tomato{0.88f, 0.22f, 0.16f, 1};
  constexpr float tilt = 0.4f, r = 0.4f;
  const Point centre{0.5f, 0.46f};
  // The far half goes first, shifted left and up, so that it shows behind the filling.
  g.inked(halfMoon(g, {centre.x - 0.04f, centre.y - 0.07f}, r, tilt), g.shade(darker(shell, 0.12f), 0.2f, 0.8f));
  // Along the open edge, from its left end up to its right end.
  const float c = std::cos(tilt), sn = std::sin(tilt);
  for (int i = 0; i <= 4; ++i) {
    // k runs from -0.8 to 0.8 as a share of the radius, which keeps the filling short of the
    // shell's tips. In this function c is the cosine of the tilt; the tint is g.c.
    const float k = -0.8f + 0.4f * float(i);
    // Lifted 0.05 above the edge: for i = 1, k is -0.4 and the centre lands near (0.35, 0.47).
    const Point at{centre.x + k * r * c, centre.y - k * r * sn - 0.05f};
    g.inked(g.disc(at.x, at.y, 0.075f), lettuce);
    if (i % 2 == 1) g.inked(g.disc(at.x + 0.02f, at.y - 0.05f, 0.04f), tomato);
  }
  g.p.fill(g.line({centre.x - 0.7f * r * c, centre.y + 0.7f * r * sn - 0.01f},
                  {centre.x + 0.7f * r * c, centre.y - 0.7f * r * sn - 0.01f}, 0.05f),
           g.c);  // the meat
  // The near half must follow all the filling, since it hides the lower parts and leaves only the
  // bulge above the edge.
  g.inked(halfMoon(g, centre, r, tilt), g.shade(shell, 0.4f, 0.86f));
  for (const Point q : {Point{0.36f, 0.62f}, Point{0.54f, 0.72f}, Point{0.68f, 0.56f}})
    g.p.fill(g.disc(q.x, q.y, 0.02f), darker(shell, 0.3f));
}
void fish(const Goods& g) {
  // The tail's tip at u 0.74 lies inside the body, which ends at 0.80, so the union joins them
  // under one outline.
  g.inked(unite(g.oval(0.46f, 0.5f, 0.34f, 0.2f), g.poly({{0.74f, 0.5f}, {0.96f, 0.28f}, {0.96f, 0.72f}})), g.shade(g.c, 0.3f, 0.7f));
  g.p.fill(g.disc(0.26f, 0.46f, 0.04f), ink);
  g.p.stroke(g.oval(0.56f, 0.5f, 0.08f, 0.14f), g.line(), darker(g.c, 0.35f));
}
void crab(const Goods& g) {
  // side mirrors the limbs about u 0.5, so a change here moves both sides. The body is painted
  // after the loop and overlaps the places where the limbs join it.
  for (float side : {-1.0f, 1.0f}) {
    // The outer ends spread twice as fast as the inner ones: the inner v values are 0.62, 0.67 and
    // 0.72, the outer ones 0.72, 0.82 and 0.92.
    for (float k : {0.0f, 0.1f, 0.2f}) g.p.fill(g.line({0.5f + side * 0.22f, 0.62f + k * 0.5f}, {0.5f + side * 0.42f, 0.72f + k}, 0.022f), darker(g.c, 0.3f));
    g.p.fill(g.line({0.5f + side * 0.2f, 0.48f}, {0.5f + side * 0.34f, 0.26f}, 0.03f), darker(g.c, 0.2f));
    // Cutting a wedge from the disc's centre upwards opens the claw. Because it is subtracted
    // before inking, the outline follows the notch.
    g.inked(subtract(g.disc(0.5f + side * 0.36f, 0.2f, 0.12f), g.poly({{0.5f + side * 0.36f, 0.2f}, {0.5f + side * 0.5f, 0.02f}, {0.5f + side * 0.2f, 0.02f}})), g.c);
  }
  g.inked(g.oval(0.5f, 0.58f, 0.3f, 0.2f), g.shade(g.c, 0.38f, 0.78f));
  for (float u : {0.42f, 0.58f}) g.p.fill(g.disc(u, 0.48f, 0.03f), ink);
}

// Clothes.
void socks(const Goods& g) {
  for (float off : {0.0f, 0.2f}) {
    const Shape sock = unite(g.box(0.18f + off, 0.1f, 0.4f + off, 0.66f, 0.03f), g.oval(0.36f + off, 0.72f, 0.2f, 0.12f));
    // off comes straight from the list above, so the exact comparison with 0 is reliable. The
    // second sock is lighter so that it stands apart where it overlaps the first.
    g.inked(sock, g.shade(off == 0 ? g.c : lighter(g.c, 0.3f), 0.1f, 0.84f));
    g.p.fill(g.box(0.18f + off, 0.1f, 0.4f + off, 0.2f, 0.02f), white);
  }
}
void shoe(const Goods& g) {
  g.inked(unite(g.box(0.08f, 0.5f, 0.92f, 0.74f, 0.1f), g.poly({{0.1f, 0.6f}, {0.2f, 0.26f}, {0.46f, 0.3f}, {0.62f, 0.52f}})), g.shade(g.c, 0.26f, 0.74f));
  g.inked(g.box(0.06f, 0.72f, 0.94f, 0.82f, 0.04f), white);
  for (float u : {0.3f, 0.38f, 0.46f}) g.p.fill(g.line({u, 0.36f}, {u + 0.06f, 0.44f}, 0.015f), white);
}
void swimsuit(const Goods& g) {
  // The third point dips to v 0.42 to form the neckline between the two shoulders.
  g.inked(g.poly({{0.2f, 0.2f}, {0.34f, 0.2f}, {0.5f, 0.42f}, {0.66f, 0.2f}, {0.8f, 0.2f}, {0.76f, 0.56f},
                  {0.62f, 0.86f}, {0.38f, 0.86f}, {0.24f, 0.56f}}),
          g.shade(g.c, 0.2f, 0.86f));
  g.p.fill(g.box(0.28f, 0.56f, 0.72f, 0.62f, 0.01f), white);
}
void jeans(const Goods& g) {
  // The point at (0.5, 0.4) splits the legs; moving it changes how high the gap reaches.
  g.inked(g.poly({{0.24f, 0.1f}, {0.76f, 0.1f}, {0.82f, 0.92f}, {0.56f, 0.92f}, {0.5f, 0.4f}, {0.44f, 0.92f}, {0.18f, 0.92f}}),
          g.shade(g.c, 0.1f, 0.92f));
  g.p.fill(g.box(0.24f, 0.1f, 0.76f, 0.18f, 0.01f), darker(g.c, 0.3f));
  g.p.fill(g.disc(0.5f, 0.14f, 0.025f), gold);
}
void jacket(const Goods& g) {
  // The points near u 0.78 and 0.22 at v 0.44 are the armpits, where the outline turns back to
  // leave a narrow gap between sleeve and body.
  g.inked(g.poly({{0.36f, 0.12f}, {0.64f, 0.12f}, {0.9f, 0.26f}, {0.96f, 0.74f}, {0.8f, 0.76f}, {0.78f, 0.44f}, {0.76f, 0.9f},
                  {0.24f, 0.9f}, {0.22f, 0.44f}, {0.2f, 0.76f}, {0.04f, 0.74f}, {0.1f, 0.26f}}),
          g.shade(g.c, 0.12f, 0.9f));
  g.p.fill(g.line({0.5f, 0.2f}, {0.5f, 0.9f}, 0.012f), darker(g.c, 0.45f));
  // Painted after the front seam, so it hides the seam's upper end down to the collar's tip at v
  // 0.34.
  g.inked(g.poly({{0.36f, 0.12f}, {0.5f, 0.34f}, {0.64f, 0.12f}}), lighter(g.c, 0.4f));
}

// Gym gear.
void mat(const Goods& g) {
  g.inked(g.box(0.12f, 0.4f, 0.72f, 0.7f, 0.03f), g.shade(g.c, 0.4f, 0.7f));
  // Covers the right end of the flat part, which stops at u 0.72, so the mat seems to run into its
  // roll.
  g.inked(g.disc(0.76f, 0.55f, 0.16f), g.shade(darker(g.c, 0.1f), 0.4f, 0.7f));
  g.p.stroke(g.disc(0.76f, 0.55f, 0.09f), g.line(), darker(g.c, 0.4f));
}
void rowingMachine(const Goods& g) {
  g.inked(g.box(0.06f, 0.66f, 0.94f, 0.74f, 0.02f), steel);
  g.inked(g.disc(0.8f, 0.52f, 0.16f), g.shade(g.c, 0.36f, 0.68f));
  g.inked(g.box(0.24f, 0.56f, 0.44f, 0.66f, 0.03f), Colour{0.2f, 0.2f, 0.24f, 1});
  g.p.fill(g.line({0.66f, 0.46f}, {0.5f, 0.3f}, 0.02f), steel);
  for (float u : {0.1f, 0.9f}) g.inked(g.box(u - 0.04f, 0.74f, u + 0.04f, 0.86f, 0.02f), steel);
}
void treadmill(const Goods& g) {
  g.inked(g.poly({{0.06f, 0.78f}, {0.9f, 0.7f}, {0.92f, 0.8f}, {0.08f, 0.88f}}), Colour{0.2f, 0.2f, 0.24f, 1});
  g.p.fill(g.line({0.82f, 0.72f}, {0.74f, 0.22f}, 0.025f), steel);
  g.inked(g.box(0.6f, 0.14f, 0.88f, 0.3f, 0.03f), g.shade(g.c, 0.14f, 0.3f));
}
void barbell(const Goods& g) {
  g.inked(g.box(0.2f, 0.7f, 0.8f, 0.8f, 0.02f), g.shade(g.c, 0.7f, 0.8f));
  for (float u : {0.26f, 0.74f}) g.inked(g.box(u - 0.03f, 0.38f, u + 0.03f, 0.72f, 0.01f), steel);
  // The bar crosses in front of the uprights, and the plates come last to cover its ends.
  g.inked(g.box(0.04f, 0.38f, 0.96f, 0.44f, 0.02f), steel);
  for (float u : {0.08f, 0.92f}) g.inked(g.box(u - 0.05f, 0.24f, u + 0.05f, 0.58f, 0.03f), Colour{0.25f, 0.26f, 0.3f, 1});
}
void roller(const Goods& g) {
  g.inked(g.box(0.06f, 0.46f, 0.94f, 0.54f, 0.03f), Colour{0.2f, 0.2f, 0.24f, 1});
  g.inked(g.disc(0.5f, 0.5f, 0.26f), g.shade(g.c, 0.24f, 0.76f));
  g.inked(g.disc(0.5f, 0.5f, 0.08f), steel);
}
void glove(const Goods& g) {
  g.inked(unite(g.oval(0.5f, 0.42f, 0.3f, 0.3f), g.disc(0.24f, 0.52f, 0.12f)), g.shade(g.c, 0.12f, 0.72f));
  g.inked(g.box(0.3f, 0.66f, 0.72f, 0.9f, 0.04f), china);
  g.glint(0.52f, 0.26f);
}
void bigDumbbell(const Goods& g) {
  g.inked(g.box(0.3f, 0.46f, 0.7f, 0.54f, 0.02f), steel);
  for (float u : {0.18f, 0.82f}) g.inked(g.disc(u, 0.5f, 0.18f), g.shade(g.c, 0.32f, 0.68f));
  g.p.fill(g.box(0.4f, 0.7f, 0.6f, 0.86f, 0.02f), ink);
}

// Appliances.
void microwave(const Goods& g) {
  g.inked(g.box(0.06f, 0.22f, 0.94f, 0.8f, 0.05f), g.shade(g.c, 0.22f, 0.8f));
  g.inked(g.box(0.12f, 0.3f, 0.66f, 0.72f, 0.03f), Colour{0.15f, 0.18f, 0.22f, 1});
  g.p.fill(g.box(0.16f, 0.34f, 0.4f, 0.44f, 0.02f), withAlpha(white, 0.3f));
  for (float v : {0.36f, 0.5f, 0.64f}) g.p.fill(g.disc(0.8f, v, 0.04f), darker(g.c, 0.5f));
}
void vacuum(const Goods& g) {
  g.inked(g.oval(0.5f, 0.7f, 0.3f, 0.18f), g.shade(g.c, 0.52f, 0.88f));
  g.p.fill(g.line({0.6f, 0.56f}, {0.82f, 0.1f}, 0.025f), steel);
  g.inked(g.box(0.76f, 0.04f, 0.94f, 0.14f, 0.03f), Colour{0.2f, 0.2f, 0.24f, 1});
  for (float u : {0.3f, 0.7f}) g.inked(g.disc(u, 0.86f, 0.05f), Colour{0.2f, 0.2f, 0.24f, 1});
}
void washer(const Goods& g) {
  // The casing stays white whatever the tint, which goes to the door's window and, darkened, to
  // the knob.
  g.inked(g.box(0.14f, 0.08f, 0.86f, 0.94f, 0.05f), g.shade(white, 0.08f, 0.94f));
  g.p.fill(g.box(0.14f, 0.08f, 0.86f, 0.22f, 0.03f), darker(white, 0.12f));
  g.inked(g.disc(0.5f, 0.58f, 0.24f), steel);
  g.p.fill(g.disc(0.5f, 0.58f, 0.18f), g.c);
  g.p.fill(g.disc(0.74f, 0.15f, 0.04f), darker(g.c, 0.3f));
}
void oldTv(const Goods& g) {
  // Both aerials start on the set's top edge at v 0.22, and the casing painted next covers their
  // feet.
  for (float s : {-1.0f, 1.0f}) g.p.fill(g.line({0.5f, 0.22f}, {0.5f + s * 0.2f, 0.04f}, 0.015f), ink);
  g.inked(g.box(0.08f, 0.22f, 0.92f, 0.86f, 0.08f), g.shade(wood, 0.22f, 0.86f));
  g.inked(g.box(0.16f, 0.3f, 0.68f, 0.78f, 0.1f), g.shade(g.c, 0.3f, 0.78f));
  for (float v : {0.4f, 0.6f}) g.p.fill(g.disc(0.8f, v, 0.05f), china);
}
void fridge(const Goods& g) {
  g.inked(g.box(0.24f, 0.04f, 0.76f, 0.96f, 0.06f), g.shade(g.c, 0.04f, 0.96f));
  // A radius of 0 replaces the default rounding, so the gap between the doors runs square to both
  // sides.
  g.p.fill(g.box(0.24f, 0.36f, 0.76f, 0.39f, 0), darker(g.c, 0.4f));
  // One handle per door: the first ends at v 0.30, above the gap at 0.36, and the second starts at
  // 0.46, below it.
  for (const Point q : {Point{0.3f, 0.14f}, Point{0.3f, 0.46f}}) g.p.fill(g.box(q.x, q.y, q.x + 0.04f, q.y + 0.16f, 0.02f), steel);
}
void oven(const Goods& g) {
  g.inked(g.box(0.12f, 0.12f, 0.88f, 0.92f, 0.04f), g.shade(g.c, 0.12f, 0.92f));
  for (float u : {0.24f, 0.4f, 0.6f, 0.76f}) g.inked(g.disc(u, 0.2f, 0.04f), Colour{0.2f, 0.2f, 0.24f, 1});
  g.inked(g.box(0.2f, 0.34f, 0.8f, 0.84f, 0.03f), Colour{0.15f, 0.18f, 0.22f, 1});
  // An alpha of 0.8 lets the dark window dim the glow a little.
  g.p.fill(g.box(0.26f, 0.64f, 0.74f, 0.78f, 0.02f), Colour{1, 0.55f, 0.15f, 0.8f});
}

// Jewels.
void rock(const Goods& g) {
  g.inked(g.poly({{0.14f, 0.72f}, {0.22f, 0.4f}, {0.46f, 0.24f}, {0.74f, 0.3f}, {0.88f, 0.6f}, {0.72f, 0.82f}, {0.3f, 0.84f}}),
          g.shade(g.c, 0.24f, 0.84f));
  g.p.fill(g.poly({{0.3f, 0.44f}, {0.46f, 0.32f}, {0.5f, 0.5f}}), withAlpha(white, 0.35f));
}
// Gives drawGem a square box reaching r times m() from the centre on each side, so the stone keeps
// its proportions. The extra parameters keep this helper out of the goods table; the jewels below
// call it.
void gemStone(const Goods& g, float u, float v, float r) {
  const Area s{{g.a.X(u) - g.a.m() * r, g.a.Y(v) - g.a.m() * r, g.a.X(u) + g.a.m() * r, g.a.Y(v) + g.a.m() * r}};
  drawGem(g.p, s, g.c, white);
}
void pendant(const Goods& g) {
  // The box keeps the lower half of the oval, v 0.2 to 0.5. The stone's box starts at 0.42 and is
  // painted later, so it overlaps the bottom of the chain.
  g.p.stroke(intersect(g.oval(0.5f, 0.2f, 0.34f, 0.3f), g.box(0, 0.2f, 1, 1)), g.line() * 1.4f, gold);
  gemStone(g, 0.5f, 0.64f, 0.22f);
}
void ringJewel(const Goods& g) {
  g.inked(ring(g.a.X(0.5f), g.a.Y(0.64f), g.a.m() * 0.24f, g.a.m() * 0.05f), gold);
  gemStone(g, 0.5f, 0.3f, 0.18f);
}
void rings(const Goods& g) {
  // The centres are 0.28 apart with radii of 0.2, so the rings interlock; the left one takes the
  // tint and the right one stays gold.
  for (float u : {0.36f, 0.64f}) g.inked(ring(g.a.X(u), g.a.Y(0.56f), g.a.m() * 0.2f, g.a.m() * 0.05f), u < 0.5f ? g.c : gold);
}
void watch(const Goods& g) {
  g.inked(g.box(0.38f, 0.04f, 0.62f, 0.96f, 0.04f), g.shade(darker(g.c, 0.2f), 0.04f, 0.96f));
  g.inked(g.disc(0.5f, 0.5f, 0.24f), gold);
  // Smaller than the gold disc by 0.06, which leaves a gold rim round the dial.
  g.inked(g.disc(0.5f, 0.5f, 0.18f), white);
  g.p.fill(g.line({0.5f, 0.5f}, {0.5f, 0.37f}, 0.015f), ink);
  g.p.fill(g.line({0.5f, 0.5f}, {0.6f, 0.54f}, 0.015f), ink);
}
void earrings(const Goods& g) {
  for (float u : {0.3f, 0.7f}) {
    g.p.stroke(g.disc(u, 0.22f, 0.07f), g.line(), gold);
    gemStone(g, u, 0.56f, 0.16f);
  }
}
void bracelet(const Goods& g) {
  g.p.stroke(g.oval(0.5f, 0.56f, 0.36f, 0.24f), g.a.m() * 0.08f, gold);
  // The offsets make the stones follow the band's lower curve: the middle one sits at v 0.80, the
  // oval's lowest point, and the outer two at 0.76, where the oval passes at u 0.3 and 0.7.
  for (float u : {0.3f, 0.5f, 0.7f}) gemStone(g, u, 0.78f + (u == 0.5f ? 0.02f : -0.02f), 0.09f);
}

// Games of chance.
void chips(const Goods& g) {
  for (int i = 0; i < 4; ++i) {
    // Stacked from the bottom up at v 0.76, 0.64, 0.52 and 0.40. The step of 0.12 is less than a
    // chip's height of 0.2, so each covers part of the one beneath.
    const float v = 0.76f - 0.12f * float(i);
    g.inked(g.oval(0.46f, v, 0.3f, 0.1f), i % 2 ? white : g.c);
  }
  g.inked(g.oval(0.78f, 0.74f, 0.16f, 0.08f), gold);
}
void cigar(const Goods& g) {
  g.inked(g.line({0.12f, 0.7f}, {0.82f, 0.36f}, 0.08f), g.shade(wood, 0.3f, 0.76f));
  g.inked(g.line({0.5f, 0.52f}, {0.58f, 0.48f}, 0.085f), Colour{0.85f, 0.2f, 0.2f, 1});
  g.p.fill(g.disc(0.86f, 0.34f, 0.05f), Colour{1, 0.5f, 0.1f, 1});
  // Puffs rise, drift right and grow: centres (0.86, 0.24), (0.89, 0.16), (0.92, 0.08) with radii
  // 0.03, 0.04 and 0.05.
  for (int i = 0; i < 3; ++i) g.p.fill(g.disc(0.86f + 0.03f * float(i), 0.24f - 0.08f * float(i), 0.03f + 0.01f * float(i)), withAlpha(white, 0.6f));
}
void poolTable(const Goods& g) {
  g.inked(g.box(0.04f, 0.3f, 0.96f, 0.76f, 0.06f), g.shade(wood, 0.3f, 0.76f));
  g.p.fill(g.box(0.1f, 0.36f, 0.9f, 0.7f, 0.03f), g.c);
  for (const Point q : {Point{0.12f, 0.38f}, Point{0.88f, 0.38f}, Point{0.12f, 0.68f}, Point{0.88f, 0.68f}}) g.p.fill(g.disc(q.x, q.y, 0.03f), ink);
  // The white ball is picked by comparing its u with the same literal as in the list. Move that
  // ball and the comparison must change too, or it turns gold.
  for (const Point q : {Point{0.5f, 0.5f}, Point{0.56f, 0.56f}, Point{0.3f, 0.54f}}) g.inked(g.disc(q.x, q.y, 0.04f), q.x == 0.3f ? white : gold);
  for (float u : {0.12f, 0.88f}) g.inked(g.box(u - 0.03f, 0.76f, u + 0.03f, 0.9f, 0.01f), darker(wood, 0.3f));
}
void carpet(const Goods& g) {
  g.inked(g.poly({{0.04f, 0.86f}, {0.34f, 0.2f}, {0.66f, 0.2f}, {0.96f, 0.86f}}), g.shade(g.c, 0.2f, 0.86f));
  g.p.stroke(g.poly({{0.14f, 0.8f}, {0.38f, 0.26f}, {0.62f, 0.26f}, {0.86f, 0.8f}}), g.line(), gold);
  for (float u : {0.1f, 0.9f}) g.inked(g.box(u - 0.03f, 0.3f, u + 0.03f, 0.86f, 0.01f), gold);
}
void slotMachine(const Goods& g) {
  g.inked(g.box(0.14f, 0.1f, 0.78f, 0.92f, 0.06f), g.shade(g.c, 0.1f, 0.92f));
  g.inked(g.box(0.2f, 0.3f, 0.72f, 0.56f, 0.02f), white);
  // The stars are always gold, so the tint shows on the casing alone.
  for (float u : {0.29f, 0.46f, 0.63f}) drawStar(g.p, Area{{g.a.X(u - 0.06f), g.a.Y(0.36f), g.a.X(u + 0.06f), g.a.Y(0.5f)}}, gold, 0);
  g.p.fill(g.line({0.84f, 0.6f}, {0.84f, 0.22f}, 0.02f), steel);
  g.inked(g.disc(0.84f, 0.2f, 0.05f), Colour{0.9f, 0.15f, 0.2f, 1});
}
void cards(const Goods& g) {
  // tilt leans a card by moving its top and bottom edges opposite ways and dropping its right
  // side. For the second card, 0.04 puts the corners at (0.50, 0.24), (0.82, 0.28), (0.74, 0.80)
  // and (0.42, 0.76). The heart's box stays upright.
  const auto card = [&](float u, float v, float tilt, Colour mark) {
    g.inked(g.poly({{u - 0.16f + tilt, v - 0.26f}, {u + 0.16f + tilt, v - 0.26f + tilt}, {u + 0.16f - tilt, v + 0.26f + tilt}, {u - 0.16f - tilt, v + 0.26f}}), white);
    drawHeart(g.p, Area{{g.a.X(u - 0.08f), g.a.Y(v - 0.08f), g.a.X(u + 0.08f), g.a.Y(v + 0.08f)}}, mark);
  };
  card(0.38f, 0.5f, -0.04f, ink);
  card(0.62f, 0.5f, 0.04f, g.c);
}
void roulette(const Goods& g) {
  g.inked(g.disc(0.5f, 0.5f, 0.44f), g.shade(wood, 0.06f, 0.94f));
  for (int i = 0; i < 12; ++i) {
    // Twelve wedges of 30 degrees each, with straight outer sides. The count must stay even for
    // the two colours to alternate all the way round, and the divisor 6 must stay half the count
    // for the wedges to close the circle.
    const float t0 = float(i) * float(M_PI) / 6, t1 = t0 + float(M_PI) / 6;
    const float r = 0.36f;
    g.p.fill(g.poly({{0.5f, 0.5f}, {0.5f + r * std::cos(t0), 0.5f + r * std::sin(t0)}, {0.5f + r * std::cos(t1), 0.5f + r * std::sin(t1)}}),
             i % 2 ? ink : g.c);
  }
  g.inked(g.disc(0.5f, 0.5f, 0.12f), gold);
  g.inked(g.disc(0.66f, 0.3f, 0.04f), white);
}

using Draw = void (*)(const Goods&);
// A new good needs a function taking just a Goods, and an entry here. The lookup key is the
// string, which may differ from the function's name, as with rower. drawGoods stops at the first
// match, so a repeated name would never reach its second entry.
constexpr std::pair<std::string_view, Draw> goods[] = {
    {"cup", cup},           {"espresso", espresso},   {"tallglass", tallGlass},   {"iced", icedGlass},
    {"beer", beer},         {"wine", wineGlass},      {"flute", flute},           {"bottle", bottle},
    {"sandwich", sandwich}, {"spaghetti", spaghetti}, {"drumstick", drumstick},   {"pizza", pizza},
    {"taco", taco},         {"fish", fish},           {"crab", crab},             {"socks", socks},
    {"shoe", shoe},         {"swimsuit", swimsuit},   {"jeans", jeans},           {"jacket", jacket},
    {"mat", mat},           {"rower", rowingMachine}, {"treadmill", treadmill},   {"barbell", barbell},
    {"roller", roller},     {"glove", glove},         {"bigdumbbell", bigDumbbell}, {"microwave", microwave},
    {"vacuum", vacuum},     {"washer", washer},       {"oldtv", oldTv},           {"fridge", fridge},
    {"oven", oven},         {"rock", rock},           {"pendant", pendant},       {"ring", ringJewel},
    {"rings", rings},       {"watch", watch},         {"earrings", earrings},     {"bracelet", bracelet},
    {"chips", chips},       {"cigar", cigar},         {"pooltable", poolTable},   {"carpet", carpet},
    {"slot", slotMachine},  {"cards", cards},         {"roulette", roulette},
};

}  // namespace

// Accepts more than drawGoods can draw: a name known only as an emblem gives true here, yet
// drawGoods returns false for it.
bool knownGoods(std::string_view name) {
  for (const auto& entry : goods)
    if (entry.first == name) return true;
  // Reached only when the table has no such name. The word is looked up with a leading # as an
  // emblem label, and both unknown and none count as not found.
  const Emblem e = labelEmblem("#" + std::string(name));
  return e != Emblem::unknown && e != Emblem::none;
}

// Returns false without painting anything when the name is not in the table, so the caller can
// tell that nothing was drawn. Names must match exactly, including case.
bool drawGoods(Painter& p, Area a, std::string_view name, Colour tint) {
  for (const auto& [n, draw] : goods)
    if (n == name) {
      // The area is squared first, so the tables' proportions are not stretched by a wide or tall
      // space.
      draw(Goods{p, a.square(), tint});
      return true;
    }
  return false;
}

}  // namespace painted
