// Hand-laid tables: kept as they are laid out.
// clang-format off
#include <algorithm>
#include <cmath>

#include "presentation/painted/parts.h"

namespace painted {

using namespace rt::paint;

namespace {

const Colour white{1, 1, 1, 1};
const Colour ink{0.08f, 0.06f, 0.1f, 1};

// Line width that scales with the symbol: an a.m() of 100 gives 4.5, and below about 33 the floor
// of 1.5 takes over so small icons keep a visible edge.
float outline(const Area& a) { return std::max(1.5f, a.m() * 0.045f); }

// A small four-point glint.
void glint(Painter& p, float x, float y, float r) {
  // The inner radius is only a quarter of the outer one, which pulls the four points into thin
  // spikes.
  p.fill(polygon(starPoints(x, y, r, r * 0.25f, 4, 0)), withAlpha(white, 0.9f));
}

}  // namespace

// Keeps the centre and uses m() for both sides. In a 100 by 60 area with m() at 60, the square
// runs from x 20 to 80. Symbols that call this first overwrite their own copy of the area, so all
// their later fractions refer to the square and circles line up with polygons.
Area Area::square() const {
  const float s = m(), cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
  return {{cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2}};
}

// Takes the fraction f off each of the four sides, measured on that side's own axis: 0.04 leaves
// 92% of the width and of the height. At 0.5 the area shrinks to a point, and above that its edges
// swap over.
Area Area::inset(float f) const {
  const float dx = w() * f, dy = h() * f;
  return {{b.x0 + dx, b.y0 + dy, b.x1 - dx, b.y1 - dy}};
}

// Paints from back to front: rim, face, inner disc, sign, highlight. The width follows |cos| over
// half a turn, so frame number `frames` would equal frame 0 and the spin loops without a jump.
// With 8 frames, frame 0 has full width, frame 2 about 0.71, and frame 4 would vanish but is held
// at 0.15. A single frame skips the division and stays at full width.
void drawCoin(Painter& p, Area a, Colour c, int frame, int frames) {
  a = a.square();
  // A spinning coin narrows across its frames.
  const float squeeze = frames > 1 ? std::max(0.15f, std::abs(std::cos(float(M_PI) * float(frame) / float(frames)))) : 1;
  const float cx = a.X(0.5f), cy = a.Y(0.5f), r = a.m() * 0.47f;
  // The dark rim sits 5% of r lower than the face, so it shows as thickness below. Its lowest
  // point is 0.5 + 0.47 * 1.05 = 0.99 of the square, still inside.
  p.fill(ellipse(cx, cy + r * 0.05f, r * squeeze, r), darker(c, 0.45f));
  p.fill(ellipse(cx, cy, r * squeeze, r * 0.97f), vertical(lighter(c, 0.2f), darker(c, 0.25f), cy - r, cy + r));
  p.fill(ellipse(cx, cy, r * 0.78f * squeeze, r * 0.78f), radial(lighter(c, 0.45f), c, cx - r * 0.3f, cy - r * 0.3f, r * 1.2f));
  p.stroke(ellipse(cx, cy, r * 0.78f * squeeze, r * 0.78f), std::max(1.0f, r * 0.06f), darker(c, 0.3f));
  // A narrow coin has no room for a readable sign. With 8 frames the sign drops out on frames 3 to
  // 5, where squeeze is 0.38 or less.
  if (squeeze > 0.55f) {
    // The dollar sign: an S of two arcs and a bar through it.
    const float s = r * 0.36f * squeeze, t = std::max(1.2f, r * 0.09f);
    const Colour mark = darker(c, 0.45f);
    p.fill(segment({cx, cy - r * 0.55f}, {cx, cy + r * 0.55f}, t * 0.7f), mark);
    // The upper ring loses its lower right quarter and the lower ring its upper left, which leaves
    // the two bends of the S. The rings overlap by 0.1 * s around cy, so the bends join.
    p.fill(subtract(ring(cx, cy - s * 0.55f, s * 0.6f, t), roundBox(cx, cy - s * 0.6f, cx + s * 2, cy + s * 0.05f, 0)), mark);
    p.fill(subtract(ring(cx, cy + s * 0.55f, s * 0.6f, t), roundBox(cx - s * 2, cy - s * 0.05f, cx, cy + s * 0.6f, 0)), mark);
  }
  p.fill(ellipse(cx - r * 0.35f * squeeze, cy - r * 0.45f, r * 0.18f * squeeze, r * 0.1f), withAlpha(white, 0.6f));
}

// The six facets share their corner points, so they tile the outline without gaps. Moving one
// point means every polygon that names it follows. The shadow goes first and the outline after the
// facets, since they would otherwise cover the inner half of the line.
void drawGem(Painter& p, Area a, Colour c, Colour accent) {
  a = a.inset(0.04f);
  const float top = 0.12f, girdle = 0.38f;
  const Point tl{a.X(0.26f), a.Y(top)}, tr{a.X(0.74f), a.Y(top)}, gr{a.X(0.98f), a.Y(girdle)},
      gl{a.X(0.02f), a.Y(girdle)}, tip{a.X(0.5f), a.Y(0.97f)};
  const Point ml{a.X(0.4f), a.Y(top)}, mr{a.X(0.6f), a.Y(top)}, gml{a.X(0.33f), a.Y(girdle)}, gmr{a.X(0.67f), a.Y(girdle)};
  const Shape whole = polygon({tl, tr, gr, tip, gl});
  p.soft(grow(whole, a.m() * 0.02f), a.m() * 0.08f, withAlpha(darker(c, 0.6f), 0.5f));
  // The plain fill under the facets keeps the background from showing through along their shared
  // edges.
  p.fill(whole, c);
  // Crown facets, light from the upper left.
  p.fill(polygon({tl, ml, gml, gl}), lighter(c, 0.35f));
  p.fill(polygon({ml, mr, gmr, gml}), lighter(c, 0.55f));
  p.fill(polygon({mr, tr, gr, gmr}), lighter(c, 0.15f));
  // Pavilion facets.
  p.fill(polygon({gl, gml, tip}), darker(c, 0.05f));
  p.fill(polygon({gml, gmr, tip}), lighter(c, 0.2f));
  p.fill(polygon({gmr, gr, tip}), darker(c, 0.3f));
  p.stroke(whole, outline(a), darker(c, 0.55f));
  p.fill(segment(gl, gr, std::max(0.5f, outline(a) * 0.25f)), withAlpha(darker(c, 0.4f), 0.6f));
  glint(p, a.X(0.3f), a.Y(0.22f), a.m() * 0.12f);
  (void)accent;
}

void drawStar(Painter& p, Area a, Colour c, float turn) {
  a = a.square();
  // A five-pointed star standing on two points reaches r upwards but only about 0.81 * r
  // downwards. The centre at 0.53 evens that out: the star then spans roughly 0.05 to 0.92 of the
  // square.
  const float cx = a.X(0.5f), cy = a.Y(0.53f), r = a.m() * 0.48f;
  const Shape star = polygon(starPoints(cx, cy, r, r * 0.45f, 5, turn));
  p.soft(star, a.m() * 0.06f, withAlpha(darker(c, 0.7f), 0.45f));
  p.fill(star, vertical(lighter(c, 0.35f), darker(c, 0.2f), cy - r, cy + r));
  // The pale inner star takes the same turn as the outer one, so their arms stay aligned while it
  // rotates.
  p.fill(polygon(starPoints(cx, cy - r * 0.06f, r * 0.55f, r * 0.25f, 5, turn)), withAlpha(lighter(c, 0.6f), 0.55f));
  p.stroke(star, outline(a), darker(c, 0.5f));
}

// The area is not squared here; the ring stays round because both axes use the same R, taken from
// a.m().
void drawStarRing(Painter& p, Area a, Colour c, float turn) {
  const float cx = a.X(0.5f), cy = a.Y(0.5f), R = a.m() * 0.4f;
  p.stroke(circle(cx, cy, R), std::max(1.0f, a.m() * 0.006f), withAlpha(c, 0.35f));
  constexpr int count = 12;
  for (int i = 0; i < count; ++i) {
    // Angles are in degrees, start at the top and run clockwise, because y grows downwards. With
    // turn 0, star 3 is at 90 degrees, which puts it at (cx + R, cy), straight to the right.
    const float ang = (turn + 360.0f * float(i) / count) * float(M_PI) / 180.0f;
    const float x = cx + R * std::sin(ang), y = cy - R * std::cos(ang);
    // Large and small stars alternate. The count has to stay even, or two large ones would meet
    // where the ring closes.
    const float r = a.m() * (i % 2 ? 0.03f : 0.05f);
    p.soft(circle(x, y, r * 1.2f), r * 1.5f, withAlpha(c, 0.35f));
    // Each star's own tilt depends on its index and not on turn, so the stars travel round the
    // ring without spinning.
    p.fill(polygon(starPoints(x, y, r, r * 0.45f, 5, float(i) * 17)), lighter(c, 0.3f));
  }
}

// Only the lid differs between the two states. Body, bands and lock plate are shared and hang from
// the same seam, so the box does not move when a chest switches from closed to open. What lies
// behind the body must be painted before it.
void drawChest(Painter& p, Area a, Colour c, Colour accent, bool open) {
  a = a.inset(0.03f);
  const float lidTop = a.Y(0.14f), seam = a.Y(0.45f), bottom = a.Y(0.97f);
  const float x0 = a.X(0.04f), x1 = a.X(0.96f), r = a.m() * 0.06f;
  const Colour wood = c, band = accent, edge = darker(c, 0.55f);
  if (open) {
    // The lid stands behind, light pours out of the box.
    p.fill(polygon({{a.X(0.08f), seam}, {a.X(0.16f), a.Y(0.02f)}, {a.X(0.84f), a.Y(0.02f)}, {a.X(0.92f), seam}}),
           vertical(darker(wood, 0.35f), darker(wood, 0.1f), a.Y(0.02f), seam));
    // The glow is centred on the seam and the body is painted over its lower half later, so the
    // light seems to rise out of the box.
    p.soft(ellipse(a.X(0.5f), seam, a.w() * 0.42f, a.h() * 0.22f), a.m() * 0.12f, withAlpha(lighter(band, 0.7f), 0.9f));
    for (int i = 0; i < 5; ++i) {
      // Coins stand at 0.26, 0.38, 0.5, 0.62 and 0.74 of the width, alternately higher and lower.
      // Whatever dips below the seam is hidden by the body.
      const float x = a.X(0.26f + 0.12f * float(i)), y = seam - a.h() * (i % 2 ? 0.03f : 0.07f);
      p.fill(circle(x, y, a.m() * 0.07f), Colour{0.98f, 0.78f, 0.2f, 1});
      p.stroke(circle(x, y, a.m() * 0.07f), 1.2f, Colour{0.6f, 0.4f, 0.05f, 1});
    }
  } else {
    // The ellipse makes the domed top: centred at 0.3 with a half-height of 0.16, it peaks exactly
    // at lidTop. It also reaches down to 0.46, just past the seam at 0.45, so the next step cuts
    // it off there.
    const Shape lid = unite(roundBox(x0, a.Y(0.26f), x1, seam, r), ellipse(a.X(0.5f), a.Y(0.3f), (x1 - x0) / 2, a.Y(0.3f) - lidTop));
    const Shape lidCut = intersect(lid, roundBox(x0, lidTop, x1, seam, 0));
    p.fill(lidCut, vertical(lighter(wood, 0.25f), wood, lidTop, seam));
    p.stroke(lidCut, outline(a), edge);
  }
  const Shape body = roundBox(x0, seam, x1, bottom, r);
  p.fill(body, vertical(wood, darker(wood, 0.3f), seam, bottom));
  p.stroke(body, outline(a), edge);
  // Metal bands and the lock plate.
  for (float u : {0.2f, 0.8f}) {
    // With the lid up, a strap starts at the seam, as there is no lid in front to carry it.
    // Closed, it starts at 0.18 of the height, about where the dome's curve passes above the
    // strap's middle.
    const Shape strap = roundBox(a.X(u - 0.05f), open ? seam : lidTop + a.h() * 0.04f, a.X(u + 0.05f), bottom, 1);
    // The gradient runs from lidTop in both states, so the lower part of a strap keeps its shade
    // when the chest opens.
    p.fill(strap, vertical(lighter(band, 0.3f), darker(band, 0.2f), lidTop, bottom));
    p.stroke(strap, 1, darker(band, 0.5f));
  }
  // The plate straddles the seam, from 0.37 to 0.61 of the height, and comes after the straps and
  // body so that it covers the joint.
  const Shape plate = roundBox(a.X(0.41f), seam - a.h() * 0.08f, a.X(0.59f), seam + a.h() * 0.16f, a.m() * 0.03f);
  p.fill(plate, vertical(lighter(band, 0.4f), darker(band, 0.15f), seam - a.h() * 0.08f, seam + a.h() * 0.16f));
  p.stroke(plate, 1.2f, darker(band, 0.5f));
  p.fill(circle(a.X(0.5f), seam + a.h() * 0.02f, a.m() * 0.025f), ink);
  p.fill(segment({a.X(0.5f), seam + a.h() * 0.02f}, {a.X(0.5f), seam + a.h() * 0.09f}, a.m() * 0.012f), ink);
}

void drawArrow(Painter& p, Area a, Colour c, bool right, float bob) {
  // Drawn pointing down in a unit box, turned for right-pointing arrows.
  std::vector<Point> unit = {{0.32f, 0.04f}, {0.68f, 0.04f}, {0.68f, 0.46f}, {0.94f, 0.46f},
                             {0.5f, 0.96f},  {0.06f, 0.46f}, {0.32f, 0.46f}};
  // Lengthwise, the shape is squeezed to 90% and shifted by bob, a fraction of the area. The tip
  // at 0.96 lands on 0.914 and the tail at 0.04 on 0.086, so a bob of up to about 0.086 either way
  // stays inside. Swapping x and y turns the arrow right, and because bob is added before the
  // swap, it still moves along the pointing direction.
  std::vector<Point> pts;
  for (Point q : unit) {
    q.y = q.y * 0.9f + 0.05f + bob;
    pts.push_back(right ? Point{a.X(q.y), a.Y(q.x)} : Point{a.X(q.x), a.Y(q.y)});
  }
  const Shape arrow = polygon(pts);
  p.soft(arrow, a.m() * 0.08f, withAlpha(darker(c, 0.7f), 0.4f));
  // The gradient runs top to bottom in both directions, so a right-pointing arrow is lit from
  // above too.
  p.fill(arrow, right ? vertical(lighter(c, 0.35f), darker(c, 0.1f), a.Y(0.1f), a.Y(0.9f))
                      : vertical(lighter(c, 0.3f), c, a.Y(0.05f), a.Y(0.95f)));
  p.stroke(arrow, outline(a) * 1.2f, darker(c, 0.55f));
}

// The jitter is a pure function of variant and corner index, so a given variant looks the same
// each time it is drawn. No corner moves by more than 0.05.
void drawBolt(Painter& p, Area a, Colour c, Colour glow, int variant) {
  // Jitter the zigzag per variant so animation frames flicker.
  auto j = [&](int i) { return 0.05f * std::sin(float(variant * 7 + i * 3) * 1.3f); };
  // Top and bottom corners move only sideways, so the bolt keeps its full height. The two inner
  // corners move only up and down and by half as much, at most 0.025, which keeps the zigzag's
  // waist from closing.
  const std::vector<Point> unit = {{0.58f + j(0), 0.0f}, {0.16f + j(1), 0.56f}, {0.44f, 0.54f + j(2) * 0.5f},
                                   {0.3f + j(3), 1.0f},  {0.86f + j(4), 0.4f}, {0.56f, 0.42f + j(5) * 0.5f},
                                   {0.8f + j(6), 0.0f}};
  std::vector<Point> pts;
  for (Point q : unit) pts.push_back({a.X(q.x), a.Y(q.y)});
  const Shape bolt = polygon(pts);
  p.soft(grow(bolt, a.m() * 0.06f), a.m() * 0.18f, withAlpha(glow, 0.55f));
  p.fill(bolt, vertical(lighter(c, 0.6f), c, a.Y(0), a.Y(1)));
  p.stroke(bolt, std::max(1.2f, a.m() * 0.025f), darker(c, 0.35f));
}

void drawCross(Painter& p, Area a, Colour c, Colour accent) {
  a = a.square();
  const float cx = a.X(0.5f), cy = a.Y(0.5f), r = a.m() * 0.46f;
  // The dark disc, set 6% of r lower, shows as a rim below the face. It ends at 0.5 + 0.46 * 1.06
  // = 0.99 of the square.
  p.fill(circle(cx, cy + r * 0.06f, r), darker(c, 0.5f));
  p.fill(circle(cx, cy, r * 0.96f), vertical(lighter(c, 0.25f), darker(c, 0.15f), cy - r, cy + r));
  p.fill(ellipse(cx, cy - r * 0.45f, r * 0.6f, r * 0.3f), withAlpha(white, 0.3f));
  const float k = r * 0.42f, t = r * 0.13f;
  // Both strokes are united into one fill, so a translucent accent is not laid on twice where they
  // cross. Their ends lie about 0.59 * r from the centre, well within the face.
  p.fill(unite(segment({cx - k, cy - k}, {cx + k, cy + k}, t), segment({cx - k, cy + k}, {cx + k, cy - k}, t)), accent);
  p.stroke(circle(cx, cy, r * 0.96f), outline(a), darker(c, 0.55f));
}

// The tail is painted before the body and the wing after it, so the joints are covered. Positions
// are fractions of the unsquared area, while head and eye take their radius from a.m() and stay
// round.
void drawBird(Painter& p, Area a, Colour c, Colour accent, float flap) {
  const Colour edge = darker(c, 0.5f);
  const Shape tail = polygon({{a.X(0.02f), a.Y(0.32f)}, {a.X(0.3f), a.Y(0.52f)}, {a.X(0.04f), a.Y(0.74f)}});
  p.fill(tail, darker(c, 0.15f));
  p.stroke(tail, outline(a), edge);
  const Shape body = ellipse(a.X(0.47f), a.Y(0.57f), a.w() * 0.27f, a.h() * 0.2f);
  const Shape head = circle(a.X(0.74f), a.Y(0.4f), a.m() * 0.14f);
  p.fill(unite(body, head), vertical(lighter(c, 0.3f), darker(c, 0.15f), a.Y(0.25f), a.Y(0.8f)));
  // Stroking the union instead of the two parts keeps the outline from running across the neck.
  p.stroke(unite(body, head), outline(a), edge);
  p.fill(polygon({{a.X(0.85f), a.Y(0.34f)}, {a.X(0.99f), a.Y(0.41f)}, {a.X(0.85f), a.Y(0.47f)}}), Colour{0.95f, 0.5f, 0.1f, 1});
  p.fill(circle(a.X(0.77f), a.Y(0.37f), a.m() * 0.03f), ink);
  // The wing swings from the shoulder: flap -1 (down) .. 1 (up).
  const float tipY = 0.58f - 0.4f * flap;
  const Shape wing = polygon({{a.X(0.36f), a.Y(0.52f)}, {a.X(0.6f), a.Y(0.5f)}, {a.X(0.34f), a.Y(tipY)}, {a.X(0.2f), a.Y(tipY + 0.06f)}});
  // The min and max keep the gradient's start above its end for any flap: 0.18 to 0.55 with the
  // wing up, 0.5 to 0.98 with it down. A level wing still gets a span of 0.08.
  p.fill(wing, vertical(lighter(accent, 0.2f), accent, a.Y(std::min(tipY, 0.5f)), a.Y(std::max(tipY, 0.55f))));
  p.stroke(wing, outline(a), edge);
}

void drawLock(Painter& p, Area a, Colour c, Colour accent) {
  a = a.square();
  const float cx = a.X(0.5f);
  const Shape shackle = intersect(ring(cx, a.Y(0.36f), a.m() * 0.22f, a.m() * 0.065f), roundBox(a.X(0), a.Y(0), a.X(1), a.Y(0.5f), 0));
  // The legs are centred at 0.28 and 0.72, which is 0.5 minus and plus the ring's radius of 0.22,
  // and are 0.13 wide, twice the ring's 0.065. Change these together, or the bends no longer meet
  // the legs.
  const Shape legs = unite(roundBox(a.X(0.215f), a.Y(0.36f), a.X(0.345f), a.Y(0.52f), 0),
                           roundBox(a.X(0.655f), a.Y(0.36f), a.X(0.785f), a.Y(0.52f), 0));
  const Shape loop = unite(shackle, legs);
  p.fill(loop, vertical(lighter(accent, 0.4f), darker(accent, 0.2f), a.Y(0.1f), a.Y(0.5f)));
  p.stroke(loop, outline(a) * 0.8f, darker(accent, 0.5f));
  // The body starts at 0.45, above the legs' lower ends at 0.52, and is painted later, so the
  // shackle seems to go into it.
  const Shape body = roundBox(a.X(0.12f), a.Y(0.45f), a.X(0.88f), a.Y(0.96f), a.m() * 0.1f);
  p.fill(body, vertical(lighter(c, 0.3f), darker(c, 0.25f), a.Y(0.45f), a.Y(0.96f)));
  p.stroke(body, outline(a), darker(c, 0.55f));
  p.fill(unite(circle(cx, a.Y(0.65f), a.m() * 0.07f),
               polygon({{cx - a.m() * 0.04f, a.Y(0.66f)}, {cx + a.m() * 0.04f, a.Y(0.66f)}, {cx + a.m() * 0.06f, a.Y(0.84f)},
                        {cx - a.m() * 0.06f, a.Y(0.84f)}})),
         darker(c, 0.7f));
}

void drawTick(Painter& p, Area a, Colour c, Colour accent) {
  a = a.square();
  const float cx = a.X(0.5f), cy = a.Y(0.5f), r = a.m() * 0.46f;
  p.fill(circle(cx, cy, r), darker(c, 0.45f));
  p.fill(circle(cx, cy, r * 0.88f), vertical(lighter(c, 0.3f), darker(c, 0.1f), cy - r, cy + r));
  const float t = r * 0.14f;
  // Both strokes share the corner at (0.44, 0.68), so the tick has no gap at its bend.
  p.fill(unite(segment({a.X(0.28f), a.Y(0.52f)}, {a.X(0.44f), a.Y(0.68f)}, t),
               segment({a.X(0.44f), a.Y(0.68f)}, {a.X(0.74f), a.Y(0.33f)}, t)),
         accent);
}

void drawCrown(Painter& p, Area a, Colour c, Colour accent) {
  a = a.inset(0.04f);
  const Shape crown = polygon({{a.X(0.06f), a.Y(0.88f)}, {a.X(0.02f), a.Y(0.28f)}, {a.X(0.3f), a.Y(0.55f)}, {a.X(0.5f), a.Y(0.12f)},
                               {a.X(0.7f), a.Y(0.55f)}, {a.X(0.98f), a.Y(0.28f)}, {a.X(0.94f), a.Y(0.88f)}});
  p.soft(crown, a.m() * 0.06f, withAlpha(darker(c, 0.7f), 0.4f));
  p.fill(crown, vertical(lighter(c, 0.35f), darker(c, 0.2f), a.Y(0.1f), a.Y(0.9f)));
  p.stroke(crown, outline(a), darker(c, 0.55f));
  // The band reaches down to 0.9, past the crown's base at 0.88, and so hides the crown's lower
  // outline.
  const Shape band = roundBox(a.X(0.06f), a.Y(0.7f), a.X(0.94f), a.Y(0.9f), a.m() * 0.03f);
  p.fill(band, darker(c, 0.2f));
  p.stroke(band, outline(a) * 0.7f, darker(c, 0.55f));
  // The balls sit on the three spike tips, so these positions repeat the polygon's. The exact
  // comparison with 0.5f holds because u comes from the same literal.
  for (float u : {0.02f, 0.5f, 0.98f}) p.fill(circle(a.X(u), a.Y(u == 0.5f ? 0.12f : 0.28f), a.m() * 0.07f), lighter(c, 0.3f));
  for (float u : {0.25f, 0.5f, 0.75f}) p.fill(circle(a.X(u), a.Y(0.8f), a.m() * 0.055f), accent);
}

void drawHeart(Painter& p, Area a, Colour c) {
  a = a.square();
  const float r = a.m() * 0.25f;
  // The triangle's upper corners are tucked inside the circles: at 0.43 of the height the left
  // circle reaches out to about 0.053, and the corner is at 0.06. The union therefore has smooth
  // sides and a single outline.
  const Shape heart = unite(unite(circle(a.X(0.29f), a.Y(0.35f), r), circle(a.X(0.71f), a.Y(0.35f), r)),
                            polygon({{a.X(0.06f), a.Y(0.43f)}, {a.X(0.94f), a.Y(0.43f)}, {a.X(0.5f), a.Y(0.93f)}}));
  p.fill(heart, vertical(lighter(c, 0.3f), darker(c, 0.2f), a.Y(0.1f), a.Y(0.93f)));
  p.stroke(heart, outline(a), darker(c, 0.55f));
  p.fill(ellipse(a.X(0.3f), a.Y(0.3f), r * 0.35f, r * 0.22f), withAlpha(white, 0.6f));
}

void drawHammer(Painter& p, Area a, Colour c, Colour accent) {
  a = a.square();
  // The handle begins at 0.3, under the head that is painted over it down to 0.38, so no gap
  // shows.
  const Shape handle = roundBox(a.X(0.44f), a.Y(0.3f), a.X(0.56f), a.Y(0.97f), a.m() * 0.05f);
  p.fill(handle, vertical(lighter(accent, 0.2f), darker(accent, 0.2f), a.Y(0.3f), a.Y(0.97f)));
  p.stroke(handle, outline(a), darker(accent, 0.55f));
  const Shape head = roundBox(a.X(0.1f), a.Y(0.08f), a.X(0.9f), a.Y(0.38f), a.m() * 0.05f);
  p.fill(head, vertical(lighter(c, 0.45f), darker(c, 0.25f), a.Y(0.08f), a.Y(0.38f)));
  p.fill(roundBox(a.X(0.14f), a.Y(0.11f), a.X(0.86f), a.Y(0.18f), a.m() * 0.03f), withAlpha(white, 0.35f));
  p.stroke(head, outline(a), darker(c, 0.55f));
  // The end caps come last and stand 0.03 above and below the head, covering the ends of its
  // outline.
  for (float u : {0.1f, 0.9f}) p.fill(roundBox(a.X(u - 0.04f), a.Y(0.05f), a.X(u + 0.04f), a.Y(0.41f), 2), darker(c, 0.3f));
}

void drawCup(Painter& p, Area a, Colour c, Colour accent) {
  a = a.square();
  const Colour edge = darker(c, 0.55f);
  // The handles are full rings. The bowl, painted next, hides their inner halves and leaves a loop
  // on each side.
  for (float u : {0.2f, 0.8f}) p.fill(ring(a.X(u), a.Y(0.3f), a.m() * 0.12f, a.m() * 0.035f), darker(c, 0.1f));
  const Shape bowl = grow(polygon({{a.X(0.2f), a.Y(0.08f)}, {a.X(0.8f), a.Y(0.08f)}, {a.X(0.74f), a.Y(0.42f)}, {a.X(0.5f), a.Y(0.6f)},
                                   {a.X(0.26f), a.Y(0.42f)}}),
                          a.m() * 0.02f);
  p.fill(bowl, vertical(lighter(c, 0.4f), darker(c, 0.2f), a.Y(0.08f), a.Y(0.6f)));
  p.fill(ellipse(a.X(0.38f), a.Y(0.25f), a.m() * 0.05f, a.m() * 0.12f), withAlpha(white, 0.45f));
  p.stroke(bowl, outline(a), edge);
  // Each part overlaps its neighbour a little: the column starts at 0.56 within the bowl, its foot
  // begins at 0.75 before the column ends, and the plinth starts at 0.84 before the foot ends.
  const Shape stem = unite(roundBox(a.X(0.45f), a.Y(0.56f), a.X(0.55f), a.Y(0.76f), 1),
                           roundBox(a.X(0.28f), a.Y(0.75f), a.X(0.72f), a.Y(0.85f), a.m() * 0.02f));
  p.fill(stem, darker(c, 0.1f));
  p.stroke(stem, outline(a) * 0.8f, edge);
  const Shape plinth = roundBox(a.X(0.2f), a.Y(0.84f), a.X(0.8f), a.Y(0.98f), a.m() * 0.02f);
  p.fill(plinth, accent);
  p.stroke(plinth, outline(a) * 0.8f, darker(accent, 0.5f));
}

void drawMedal(Painter& p, Area a, Colour c, Colour accent) {
  a = a.square();
  // The two ribbons cross: side -1 runs from the upper right to the lower left and side 1 the
  // other way, darker and on top. Their lower ends at 0.5 are hidden by the disc, which begins at
  // 0.32.
  for (int side : {-1, 1}) {
    const float s = float(side);
    const Shape strap = polygon({{a.X(0.5f - 0.3f * s), a.Y(0.0f)}, {a.X(0.5f - 0.1f * s), a.Y(0.0f)},
                                 {a.X(0.5f + 0.12f * s), a.Y(0.5f)}, {a.X(0.5f - 0.08f * s), a.Y(0.5f)}});
    p.fill(strap, side < 0 ? accent : darker(accent, 0.2f));
  }
  const float cx = a.X(0.5f), cy = a.Y(0.64f), r = a.m() * 0.32f;
  p.fill(circle(cx, cy, r), darker(c, 0.35f));
  p.fill(circle(cx, cy, r * 0.86f), radial(lighter(c, 0.45f), c, cx - r * 0.3f, cy - r * 0.3f, r * 1.3f));
  p.fill(polygon(starPoints(cx, cy, r * 0.5f, r * 0.22f, 5, 0)), darker(c, 0.3f));
  p.stroke(circle(cx, cy, r), outline(a), darker(c, 0.55f));
}

void drawPiggy(Painter& p, Area a, Colour c, Colour accent) {
  const Colour edge = darker(c, 0.5f);
  // The legs go first so that the body covers their tops.
  for (float u : {0.3f, 0.62f}) p.fill(roundBox(a.X(u), a.Y(0.7f), a.X(u + 0.1f), a.Y(0.95f), a.m() * 0.03f), darker(c, 0.15f));
  p.stroke(ring(a.X(0.1f), a.Y(0.45f), a.m() * 0.06f, a.m() * 0.02f), 1, darker(c, 0.2f));
  const Shape body = ellipse(a.X(0.48f), a.Y(0.53f), a.w() * 0.36f, a.h() * 0.3f);
  p.fill(body, vertical(lighter(c, 0.3f), darker(c, 0.1f), a.Y(0.23f), a.Y(0.83f)));
  p.stroke(body, outline(a), edge);
  const Shape ear = polygon({{a.X(0.56f), a.Y(0.28f)}, {a.X(0.66f), a.Y(0.1f)}, {a.X(0.72f), a.Y(0.32f)}});
  p.fill(ear, darker(c, 0.1f));
  p.stroke(ear, outline(a) * 0.8f, edge);
  const Shape snout = ellipse(a.X(0.85f), a.Y(0.55f), a.w() * 0.08f, a.h() * 0.11f);
  p.fill(snout, darker(c, 0.15f));
  p.stroke(snout, outline(a) * 0.8f, edge);
  for (float v : {0.51f, 0.59f}) p.fill(circle(a.X(0.86f), a.Y(v), a.m() * 0.018f), darker(c, 0.6f));
  p.fill(circle(a.X(0.7f), a.Y(0.42f), a.m() * 0.03f), ink);
  // The slot lies just inside the top of the body. In a square area the coin's lower edge, 0.17 +
  // 0.08 = 0.25, exactly touches the slot's upper edge.
  p.fill(roundBox(a.X(0.38f), a.Y(0.25f), a.X(0.56f), a.Y(0.29f), 2), darker(c, 0.6f));
  p.fill(circle(a.X(0.47f), a.Y(0.17f), a.m() * 0.08f), accent);  // a coin dropping in
}

void drawPerson(Painter& p, Area a, Colour shirt, Colour skin, Colour hair) {
  const Shape body = roundBox(a.X(0.14f), a.Y(0.44f), a.X(0.86f), a.Y(0.99f), a.w() * 0.3f);
  p.fill(body, vertical(lighter(shirt, 0.15f), darker(shirt, 0.2f), a.Y(0.44f), a.Y(0.99f)));
  p.fill(polygon({{a.X(0.4f), a.Y(0.45f)}, {a.X(0.6f), a.Y(0.45f)}, {a.X(0.5f), a.Y(0.6f)}}), lighter(shirt, 0.7f));
  p.stroke(body, outline(a), darker(shirt, 0.55f));
  // The smaller limit wins, so the head fits narrow and flat areas alike. When the height decides,
  // the head spans 0.04 to 0.46 and overlaps the body's top at 0.44, leaving no gap at the neck.
  const float hx = a.X(0.5f), hy = a.Y(0.25f), hr = std::min(a.w() * 0.32f, a.h() * 0.21f);
  p.fill(circle(hx, hy, hr), skin);
  // The hair is a slightly larger circle, raised a little and cut off at 0.3 * hr above the head's
  // centre, so it covers the skull's edge and leaves the face free.
  p.fill(intersect(circle(hx, hy - hr * 0.08f, hr * 1.04f), roundBox(hx - hr * 1.2f, hy - hr * 1.2f, hx + hr * 1.2f, hy - hr * 0.3f, 0)), hair);
  p.stroke(circle(hx, hy, hr), outline(a), darker(skin, 0.5f));
  for (float s : {-1.0f, 1.0f}) p.fill(circle(hx + s * hr * 0.38f, hy + hr * 0.05f, hr * 0.11f), ink);
  // Only the lowest part of the ring is kept, which makes the smile.
  p.fill(intersect(ring(hx, hy + hr * 0.2f, hr * 0.42f, hr * 0.06f), roundBox(hx - hr, hy + hr * 0.35f, hx + hr, hy + hr, 0)), darker(skin, 0.55f));
}

// Sleeve and hand are sized from the width alone, so a longer area stretches the sleeve but not
// the hand. The height must exceed 3.2 * hw, about 1.15 times the width, or the sleeve's two end
// points change places.
void drawArm(Painter& p, Area a, Colour sleeve, Colour skin) {
  const float hw = a.w() * 0.36f;
  const Shape arm = segment({a.X(0.5f), a.b.y0 + hw}, {a.X(0.5f), a.b.y1 - hw * 2.2f}, hw);
  p.fill(arm, sleeve);
  p.stroke(arm, outline(a), darker(sleeve, 0.55f));
  // The hand reaches from 2.45 * hw to 0.15 * hw above the lower edge, so it covers the end of the
  // sleeve.
  const Shape hand = circle(a.X(0.5f), a.b.y1 - hw * 1.3f, hw * 1.15f);
  p.fill(hand, skin);
  p.stroke(hand, outline(a), darker(skin, 0.5f));
}

}  // namespace painted
