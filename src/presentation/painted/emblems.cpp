// Emblems: small signs a painted picture carries, chosen by name in its label ("TEXT#name").
// Hand-laid tables: kept as they are laid out.
// clang-format off
#include <algorithm>
#include <cmath>
#include <utility>

#include "presentation/painted/parts.h"

namespace painted {

namespace {

// Names are matched exactly, case included. An emblem left out here can still be passed to
// drawEmblem directly, but no label can ask for it.
constexpr std::pair<std::string_view, Emblem> emblemNames[] = {
    {"star", Emblem::star},     {"gem", Emblem::gem},         {"hammer", Emblem::hammer}, {"mug", Emblem::mug},
    {"burger", Emblem::burger}, {"shirt", Emblem::shirt},     {"dumbbell", Emblem::dumbbell},
    {"screen", Emblem::screen}, {"note", Emblem::note},       {"dice", Emblem::dice},
    {"clock", Emblem::clock},   {"tower", Emblem::tower},     {"lock", Emblem::lock},
    {"stars0", Emblem::stars0}, {"stars1", Emblem::stars1},   {"stars2", Emblem::stars2},
    {"stars3", Emblem::stars3}, {"stars4", Emblem::stars4},   {"stars5", Emblem::stars5},
};

}  // namespace

// Reads what follows the last '#': "SHOP#gem" gives gem, and a label without the sign gives none.
// A name that is not in the table, an empty one included, gives unknown, so a caller can tell a
// misspelt emblem from a label that wants none.
Emblem labelEmblem(std::string_view label) {
  const size_t at = label.rfind('#');
  if (at == std::string_view::npos) return Emblem::none;
  const std::string_view name = label.substr(at + 1);
  for (const auto& [n, e] : emblemNames)
    if (n == name) return e;
  return Emblem::unknown;
}

// Cuts at the same last '#' that labelEmblem reads from, so "A#B#gem" splits into "A#B" and gem.
// Without the sign rfind returns npos, and substr then keeps the whole label. The result points
// into the caller's text and must not outlive it.
std::string_view labelText(std::string_view label) { return label.substr(0, label.rfind('#')); }

// Picks one of the parts between '|' signs and wraps round when the frames outnumber them: "A|B|C"
// has three parts, so frame 4 wants part 4 % 3 = 1, which is "B". A label without a bar is a
// single part, shown on every frame. A negative frame leaves a remainder of zero or less and so
// gives the first part.
std::string_view framePart(std::string_view label, int frame) {
  int parts = 1;
  for (char ch : label) parts += ch == '|';
  int wanted = frame % parts;
  size_t start = 0;
  while (wanted-- > 0) start = label.find('|', start) + 1;
  const size_t end = label.find('|', start);
  return label.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

using namespace rt::paint;

namespace {

const Colour white{1, 1, 1, 1};
const Colour ink{0.1f, 0.08f, 0.12f, 1};

// The outline grows with the emblem but never gets thinner than 1.5, the value it has for an a.m()
// of 30 or less.
float line(const Area& a) { return std::max(1.5f, a.m() * 0.05f); }

// Fills a shape and outlines it in ink.
void inked(Painter& p, const Area& a, const Shape& s, const Paint& paint) {
  // The fill goes first, as it would otherwise cover the inner half of the outline.
  p.fill(s, paint);
  p.stroke(s, line(a), ink);
}

// Painted from back to front. The handle is a whole ring, and the cup painted after it hides the
// part that lies inside; in the other order the ring would show across the cup.
void mug(Painter& p, Area a) {
  const Colour china{0.97f, 0.95f, 0.9f, 1}, coffee{0.36f, 0.2f, 0.1f, 1};
  inked(p, a, ellipse(a.X(0.46f), a.Y(0.9f), a.w() * 0.42f, a.h() * 0.07f), flat(darker(china, 0.12f)));
  inked(p, a, ring(a.X(0.72f), a.Y(0.6f), a.m() * 0.13f, a.m() * 0.045f), flat(china));
  const Shape cup = roundBox(a.X(0.16f), a.Y(0.36f), a.X(0.74f), a.Y(0.88f), a.m() * 0.12f);
  inked(p, a, cup, vertical(china, darker(china, 0.15f), a.Y(0.36f), a.Y(0.88f)));
  p.fill(ellipse(a.X(0.45f), a.Y(0.41f), a.w() * 0.25f, a.h() * 0.045f), coffee);
  // Steam rising in two waves.
  for (float u : {0.35f, 0.55f})
    for (int i = 0; i < 6; ++i) {
      // Point k of a wave: each step goes up by 0.04 while the sine sways it sideways, so the
      // seven points run from 0.3 to 0.06. Each segment starts where the one before it ended,
      // which keeps the wave unbroken.
      const auto at = [&](int k) {
        const float v = 0.3f - 0.04f * float(k);
        return Point{a.X(u + 0.05f * std::sin(float(k) * 1.6f)), a.Y(v)};
      };
      p.fill(segment(at(i), at(i + 1), a.m() * 0.028f), withAlpha(white, 0.9f));
    }
}

void burger(Painter& p, Area a) {
  const Colour bun{0.93f, 0.62f, 0.26f, 1};
  // The box ends at 0.46, the height of the ellipse's centre, so the intersection keeps the upper
  // half only and gives the bun a flat base.
  const Shape dome = intersect(ellipse(a.X(0.5f), a.Y(0.46f), a.w() * 0.42f, a.h() * 0.34f), roundBox(a.X(0), a.Y(0), a.X(1), a.Y(0.46f), 0));
  inked(p, a, dome, vertical(lighter(bun, 0.25f), darker(bun, 0.1f), a.Y(0.12f), a.Y(0.46f)));
  for (const Point q : {Point{0.35f, 0.26f}, Point{0.5f, 0.2f}, Point{0.62f, 0.3f}, Point{0.45f, 0.34f}})
    p.fill(ellipse(a.X(q.x), a.Y(q.y), a.m() * 0.03f, a.m() * 0.018f), Colour{1, 0.96f, 0.82f, 1});
  inked(p, a, roundBox(a.X(0.06f), a.Y(0.46f), a.X(0.94f), a.Y(0.55f), a.m() * 0.04f), flat(Colour{0.35f, 0.75f, 0.25f, 1}));
  inked(p, a, polygon({{a.X(0.12f), a.Y(0.54f)}, {a.X(0.88f), a.Y(0.54f)}, {a.X(0.7f), a.Y(0.64f)}}), flat(Colour{1, 0.82f, 0.2f, 1}));
  inked(p, a, roundBox(a.X(0.1f), a.Y(0.57f), a.X(0.9f), a.Y(0.7f), a.m() * 0.06f), flat(Colour{0.42f, 0.22f, 0.12f, 1}));
  inked(p, a, roundBox(a.X(0.12f), a.Y(0.7f), a.X(0.88f), a.Y(0.85f), a.m() * 0.07f), vertical(bun, darker(bun, 0.2f), a.Y(0.7f), a.Y(0.85f)));
}

// The chest stripe is a full-width box intersected with the shirt's outline, so it ends where the
// cloth does. Its colour is the disc argument of drawEmblem, which no other emblem uses.
void shirt(Painter& p, Area a, Colour trim) {
  // The points are symmetric about 0.5, such as 0.38 with 0.62 at the neck and 0.01 with 0.99 at
  // the sleeves; move them in pairs to keep the shirt even.
  const Shape tee = polygon({{a.X(0.38f), a.Y(0.12f)}, {a.X(0.44f), a.Y(0.2f)}, {a.X(0.5f), a.Y(0.22f)}, {a.X(0.56f), a.Y(0.2f)},
                             {a.X(0.62f), a.Y(0.12f)}, {a.X(0.86f), a.Y(0.2f)}, {a.X(0.99f), a.Y(0.42f)}, {a.X(0.8f), a.Y(0.5f)},
                             {a.X(0.76f), a.Y(0.44f)}, {a.X(0.76f), a.Y(0.92f)}, {a.X(0.24f), a.Y(0.92f)}, {a.X(0.24f), a.Y(0.44f)},
                             {a.X(0.2f), a.Y(0.5f)},  {a.X(0.01f), a.Y(0.42f)}, {a.X(0.14f), a.Y(0.2f)}});
  inked(p, a, tee, vertical(white, Colour{0.86f, 0.86f, 0.9f, 1}, a.Y(0.12f), a.Y(0.92f)));
  // A stripe across the chest in the shop's colour.
  p.fill(intersect(tee, roundBox(a.X(0), a.Y(0.5f), a.X(1), a.Y(0.6f), 0)), trim);
}

void dumbbell(Painter& p, Area a) {
  const Colour steel{0.82f, 0.84f, 0.88f, 1}, iron{0.25f, 0.26f, 0.3f, 1};
  inked(p, a, roundBox(a.X(0.1f), a.Y(0.45f), a.X(0.9f), a.Y(0.55f), a.m() * 0.03f), vertical(white, steel, a.Y(0.45f), a.Y(0.55f)));
  for (float side : {0.0f, 1.0f}) {
    const float mirror = side == 0 ? 1 : -1, base = side;
    // Describes both ends with one set of numbers: on side 0 a u of 0.03 stays 0.03, on side 1 it
    // becomes 1 - 0.03 = 0.97.
    const auto X = [&](float u) { return a.X(base + mirror * u); };
    // Mirroring swaps the left and right edges, 0.03 and 0.13 turning into 0.97 and 0.87, so min
    // and max put the box's corners back in order.
    inked(p, a, roundBox(std::min(X(0.03f), X(0.13f)), a.Y(0.3f), std::max(X(0.03f), X(0.13f)), a.Y(0.7f), a.m() * 0.04f),
          vertical(lighter(iron, 0.3f), iron, a.Y(0.3f), a.Y(0.7f)));
    inked(p, a, roundBox(std::min(X(0.13f), X(0.27f)), a.Y(0.18f), std::max(X(0.13f), X(0.27f)), a.Y(0.82f), a.m() * 0.05f),
          vertical(lighter(iron, 0.4f), iron, a.Y(0.18f), a.Y(0.82f)));
  }
}

void screen(Painter& p, Area a) {
  const Colour glass{0.45f, 0.8f, 1, 1};
  // The neck starts at 0.7 and the casing, painted later, reaches down to 0.72, which hides the
  // joint.
  inked(p, a, polygon({{a.X(0.44f), a.Y(0.7f)}, {a.X(0.56f), a.Y(0.7f)}, {a.X(0.6f), a.Y(0.84f)}, {a.X(0.4f), a.Y(0.84f)}}), flat(Colour{0.3f, 0.3f, 0.35f, 1}));
  inked(p, a, roundBox(a.X(0.24f), a.Y(0.82f), a.X(0.76f), a.Y(0.9f), a.m() * 0.03f), flat(Colour{0.35f, 0.35f, 0.4f, 1}));
  inked(p, a, roundBox(a.X(0.04f), a.Y(0.12f), a.X(0.96f), a.Y(0.72f), a.m() * 0.06f), flat(Colour{0.16f, 0.16f, 0.2f, 1}));
  const Shape pane = roundBox(a.X(0.11f), a.Y(0.19f), a.X(0.89f), a.Y(0.65f), a.m() * 0.03f);
  p.fill(pane, vertical(lighter(glass, 0.3f), darker(glass, 0.35f), a.Y(0.19f), a.Y(0.65f)));
  p.fill(intersect(pane, polygon({{a.X(0.11f), a.Y(0.45f)}, {a.X(0.5f), a.Y(0.19f)}, {a.X(0.7f), a.Y(0.19f)}, {a.X(0.11f), a.Y(0.6f)}})),
         withAlpha(white, 0.35f));
  p.fill(polygon({{a.X(0.43f), a.Y(0.3f)}, {a.X(0.62f), a.Y(0.42f)}, {a.X(0.43f), a.Y(0.54f)}}), white);
}

void note(Painter& p, Area a) {
  const Shape heads = unite(ellipse(a.X(0.28f), a.Y(0.78f), a.w() * 0.15f, a.h() * 0.11f), ellipse(a.X(0.74f), a.Y(0.68f), a.w() * 0.15f, a.h() * 0.11f));
  const Shape stems = unite(roundBox(a.X(0.37f), a.Y(0.22f), a.X(0.43f), a.Y(0.78f), 0), roundBox(a.X(0.83f), a.Y(0.12f), a.X(0.89f), a.Y(0.68f), 0));
  const Shape beam = polygon({{a.X(0.37f), a.Y(0.2f)}, {a.X(0.89f), a.Y(0.08f)}, {a.X(0.89f), a.Y(0.22f)}, {a.X(0.37f), a.Y(0.34f)}});
  // Heads, stems and beam become one shape before inking, so the outline runs round the whole
  // sign. Inked one by one, they would show lines across every joint.
  inked(p, a, unite(unite(heads, stems), beam), flat(white));
}

// The count must be from 1 to 6, since it selects row count - 1 of the table below. A count of 3
// reads {0, 1, 2}, the centre and two opposite corners. Shorter rows are filled up with zeros,
// which the loop does not reach because it stops at count.
void pips(Painter& p, Box face, int count, Colour c) {
  const Area f{face};
  static const Point at[] = {{0.5f, 0.5f}, {0.26f, 0.26f}, {0.74f, 0.74f}, {0.74f, 0.26f}, {0.26f, 0.74f}, {0.26f, 0.5f}, {0.74f, 0.5f}};
  // Which of the spots above each face count uses.
  static const int used[6][6] = {{0}, {1, 2}, {0, 1, 2}, {1, 2, 3, 4}, {0, 1, 2, 3, 4}, {1, 2, 3, 4, 5, 6}};
  for (int i = 0; i < count; ++i) p.fill(circle(f.X(at[used[count - 1][i]].x), f.Y(at[used[count - 1][i]].y), f.m() * 0.1f), c);
}

void dice(Painter& p, Area a) {
  const Colour red{0.85f, 0.15f, 0.18f, 1}, bone{0.98f, 0.97f, 0.93f, 1};
  // The two boxes overlap from 0.44 to 0.58 across and from 0.4 to 0.56 down, so the back die is
  // finished, pips included, before the front one is painted over its corner.
  const Box back{a.X(0.44f), a.Y(0.06f), a.X(0.94f), a.Y(0.56f)}, front{a.X(0.06f), a.Y(0.4f), a.X(0.58f), a.Y(0.92f)};
  inked(p, a, roundBox(back.x0, back.y0, back.x1, back.y1, a.m() * 0.08f), vertical(lighter(red, 0.2f), darker(red, 0.2f), back.y0, back.y1));
  pips(p, back, 3, white);
  inked(p, a, roundBox(front.x0, front.y0, front.x1, front.y1, a.m() * 0.08f), vertical(bone, darker(bone, 0.12f), front.y0, front.y1));
  pips(p, front, 5, ink);
}

void clock(Painter& p, Area a) {
  const float cx = a.X(0.5f), cy = a.Y(0.5f), r = a.m() * 0.44f;
  inked(p, a, circle(cx, cy, r), vertical(white, Colour{0.86f, 0.88f, 0.92f, 1}, cy - r, cy + r));
  // Counts hours in threes, so only 12, 3, 6 and 9 get a mark. The angle runs clockwise from the
  // top: i = 3 gives a quarter turn, where the sine is 1 and the cosine 0, and the mark lands at
  // the right.
  for (int i = 0; i < 12; i += 3) {
    const float t = float(i) * float(M_PI) / 6;
    p.fill(circle(cx + std::sin(t) * r * 0.78f, cy - std::cos(t) * r * 0.78f, r * 0.08f), ink);
  }
  p.fill(segment({cx, cy}, {cx, cy - r * 0.62f}, r * 0.09f), ink);
  p.fill(segment({cx, cy}, {cx + r * 0.42f, cy + r * 0.12f}, r * 0.09f), ink);
  p.fill(circle(cx, cy, r * 0.1f), Colour{0.85f, 0.15f, 0.18f, 1});
}

void tower(Painter& p, Area a) {
  const Colour brick{0.78f, 0.36f, 0.28f, 1}, glass{1, 0.9f, 0.55f, 1};
  inked(p, a, roundBox(a.X(0.2f), a.Y(0.2f), a.X(0.8f), a.Y(0.94f), a.m() * 0.03f), vertical(lighter(brick, 0.2f), darker(brick, 0.2f), a.Y(0.2f), a.Y(0.94f)));
  inked(p, a, roundBox(a.X(0.12f), a.Y(0.08f), a.X(0.88f), a.Y(0.22f), a.m() * 0.03f), flat(darker(brick, 0.3f)));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 2; ++col) {
      // Columns start at 0.3 and 0.54 and are 0.16 wide, so the windows end at 0.7 and leave 0.1
      // of wall on either side. The lowest row ends at 0.82, above the foot of the wall at 0.94.
      const float x0 = 0.3f + 0.24f * float(col), y0 = 0.3f + 0.2f * float(row);
      p.fill(roundBox(a.X(x0), a.Y(y0), a.X(x0 + 0.16f), a.Y(y0 + 0.12f), 1), glass);
    }
}

// A rank badge's stars: up to five along an arc, or one hollow star for none yet.
void rankStars(Painter& p, Area a, int count) {
  const Colour gold{1, 0.86f, 0.3f, 1};
  if (count == 0) {
    p.stroke(polygon(starPoints(a.X(0.5f), a.Y(0.52f), a.m() * 0.36f, a.m() * 0.16f, 5, 0)), line(a) * 1.2f, withAlpha(white, 0.85f));
    return;
  }
  // The more stars share the arc, the smaller each one is: 0.24 for one or two, 0.2 for three,
  // 0.17 beyond that.
  const float r = a.m() * (count <= 2 ? 0.24f : count <= 3 ? 0.2f : 0.17f);
  for (int i = 0; i < count; ++i) {
    // Spreads the stars evenly between -0.95 and 0.95 radians around the top of the arc: three
    // stars get -0.95, 0 and 0.95, the middle one standing highest. A single star is set to 0
    // separately, because count - 1 would then be a division by zero.
    const float t = count == 1 ? 0 : (float(i) / float(count - 1) - 0.5f) * 1.9f;
    const float cx = a.X(0.5f + 0.36f * std::sin(t)), cy = a.Y(0.58f - 0.24f * std::cos(t));
    const Shape s = polygon(starPoints(cx, cy, r, r * 0.45f, 5, 0));
    p.fill(s, gold);
    p.stroke(s, line(a) * 0.8f, ink);
  }
}

void padlock(Painter& p, Area a) { drawLock(p, a, Colour{0.95f, 0.78f, 0.25f, 1}, Colour{0.82f, 0.84f, 0.88f, 1}); }

}  // namespace

void drawEmblem(Painter& p, Area a, Emblem e, Colour disc) {
  a = a.square();
  switch (e) {
    // Both cases fall through to the star, so a label with a misspelt emblem, or a call with none,
    // still paints something.
    case Emblem::none:
    case Emblem::unknown:
    case Emblem::star: drawStar(p, a, white, 0); break;
    case Emblem::gem: drawGem(p, a, Colour{0.6f, 0.92f, 1, 1}, white); break;
    case Emblem::hammer: drawHammer(p, a, Colour{0.7f, 0.72f, 0.76f, 1}, Colour{0.72f, 0.48f, 0.26f, 1}); break;
    case Emblem::mug: mug(p, a); break;
    case Emblem::burger: burger(p, a); break;
    case Emblem::shirt: shirt(p, a, disc); break;
    case Emblem::dumbbell: dumbbell(p, a); break;
    case Emblem::screen: screen(p, a); break;
    case Emblem::note: note(p, a); break;
    case Emblem::dice: dice(p, a); break;
    case Emblem::clock: clock(p, a); break;
    case Emblem::tower: tower(p, a); break;
    case Emblem::lock: padlock(p, a); break;
    // The subtraction turns the enumerator into a count, stars3 into 3, and so relies on stars0 to
    // stars5 staying consecutive and in this order in the enum.
    case Emblem::stars0: case Emblem::stars1: case Emblem::stars2: case Emblem::stars3: case Emblem::stars4:
    case Emblem::stars5: rankStars(p, a, int(e) - int(Emblem::stars0)); break;
  }
}

}  // namespace painted
