// Generated pictures for sprites without art: every look drawn from shapes and colours.
// Hand-laid tables: kept as they are laid out.
// clang-format off
#include "presentation/painted/looks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "presentation/painted/parts.h"

namespace painted {

using namespace rt::paint;
using rt::Image;
using rt::SpriteInfo;

namespace {

const Colour white{1, 1, 1, 1};

// "a|b|c" gives one part per frame (cycling); "{n}" becomes the frame number from 1.
// The emblem named after a '#' is not part of the text.
std::string frameLabel(std::string_view part, int frame) {
  std::string s{labelText(part)};
  if (const size_t at = s.find("{n}"); at != std::string::npos) s.replace(at, 3, std::to_string(frame + 1));
  return s;
}

// A goods part: its name, and its tint after a '/' as RRGGBB (else the sprite's colour).
void goodsPart(Painter& p, Area a, std::string_view part, Colour fallback) {
  const size_t slash = part.find('/');
  Colour tint = fallback;
  if (slash != std::string_view::npos && part.size() >= slash + 7)
    tint = fromArgb(0xFF000000u | uint32_t(std::stoul(std::string(part.substr(slash + 1, 6)), nullptr, 16)));
  const std::string_view name = part.substr(0, slash);
  // A few goods are the emblems of their shop (a burger, a shirt, dice).
  if (!drawGoods(p, a.inset(0.04f), name, tint)) drawEmblem(p, a.inset(0.1f), labelEmblem("#" + std::string(name)), tint);
}

// Frames that are variants of one picture differ by hue (golden-angle steps spread them).
Colour variant(Colour c, int frame) { return frame == 0 ? c : hueShift(c, 137.5f * float(frame)); }

// Pulse of an animated effect: 0..1 over the frames.
float phase(int frame, int frames) { return frames > 1 ? float(frame) / float(frames) : 0; }

float edgeWidth(float m) { return std::clamp(m * 0.05f, 2.0f, 7.0f); }

// What every look reads: the picture, its colours, the frame and the frame's label part.
struct Art {
  Painter& p;
  Area all;
  Colour c, a;
  int frame, frames;
  std::string_view part;  // the frame's part of the label, emblem name included
  std::string label;      // the text to show
  Emblem emblem;
  const SpriteInfo& info;
};

Art artOf(Painter& p, const SpriteInfo& info, int frame) {
  const std::string_view part = framePart(info.label, frame);
  return {p, Area{{0, 0, float(p.width()), float(p.height())}}, fromArgb(info.colour), fromArgb(info.accent),
          frame, std::max(info.frames, 1), part, frameLabel(part, frame), labelEmblem(part), info};
}

// A symbol with its label: beside it in wide pictures, across its lower part otherwise.
void symbolWithLabel(const Art& t, const std::function<void(Area)>& draw, Colour labelBack) {
  if (t.label.empty()) return draw(t.all.inset(0.02f));
  const Box& b = t.all.b;
  if (t.all.w() >= t.all.h() * 1.4f) {
    draw(Area{{b.x0, b.y0, b.x0 + t.all.h(), b.y1}}.inset(0.04f));
    return drawLabel(t.p, t.label, Area{{b.x0 + t.all.h(), b.y0, b.x1, b.y1}}.inset(0.04f), labelBack);
  }
  draw(t.all.inset(0.02f));
  drawLabel(t.p, t.label, Area{{b.x0, t.all.Y(0.62f), b.x1, b.y1}}, labelBack);
}

}  // namespace

bool carriesTitleStrip(int width, int height) { return height >= 300 && width > 160; }

namespace {

void panel(const Art& t) {
  const Colour c = variant(t.c, t.frame);
  const float w = t.all.w(), h = t.all.h(), m = t.all.m(), e = edgeWidth(m), r = std::min(m * 0.14f, 26.0f);
  t.p.fill(roundBox(0, 0, w, h, r), darker(c, 0.4f));
  t.p.fill(roundBox(e, e, w - e, h - e, std::max(r - e, 1.0f)), vertical(lighter(c, 0.18f), darker(c, 0.08f), e, h - e));
  t.p.stroke(roundBox(e + 1, e + 1, w - e - 1, h - e - 1, std::max(r - e - 1, 1.0f)), std::max(1.0f, e * 0.35f), withAlpha(t.a, 0.45f));
  if (carriesTitleStrip(int(w), int(h))) {
    // Big sheets carry their name on a title strip; a full-screen sheet carries it at its top
    // left, beside the head-up money and gem boxes that stay drawn over it.
    const bool fullScreen = w >= 700 && h >= 1200;
    const Shape strip = fullScreen ? roundBox(w * 0.02f, e * 2, w * 0.37f, e * 2 + 56.0f, r * 0.6f)
                                   : roundBox(w * 0.12f, e * 2, w * 0.88f, e * 2 + std::min(h * 0.14f, 56.0f), r * 0.6f);
    t.p.fill(strip, darker(c, 0.25f));
    drawLabel(t.p, t.label, Area{strip.box}.inset(0.06f), darker(c, 0.25f));
  } else {
    drawLabel(t.p, t.label, t.all.inset(0.1f), c);
  }
}

void button(const Art& t) {
  const Colour c = variant(t.c, t.frame);
  const float w = t.all.w(), h = t.all.h(), r = std::min(h * 0.3f, w * 0.3f), lip = std::max(2.0f, h * 0.07f);
  t.p.soft(roundBox(2, 3, w - 2, h, r), 3, withAlpha(darker(c, 0.8f), 0.5f));
  t.p.fill(roundBox(1, lip, w - 1, h - 1, r), darker(c, 0.45f));
  const Shape face = roundBox(1, 1, w - 1, h - 1 - lip, r);
  t.p.fill(face, vertical(lighter(c, 0.3f), darker(c, 0.08f), 1, h - lip));
  t.p.fill(roundBox(r * 0.5f + 2, 3, w - r * 0.5f - 2, (h - lip) * 0.45f, r * 0.7f),
           vertical(withAlpha(white, 0.45f), withAlpha(white, 0.08f), 3, (h - lip) * 0.45f));
  t.p.stroke(face, std::max(1.5f, h * 0.035f), darker(c, 0.5f));
  drawLabel(t.p, t.label, Area{{r * 0.35f, 2, w - r * 0.35f, h - lip - 2}}.inset(0.06f), c);
}

void icon(const Art& t) {
  const Colour c = variant(t.c, t.frame);
  const float w = t.all.w(), h = t.all.h();
  // Wide icons are pills, square ones round badges.
  const bool pill = w > h * 1.5f;
  const float cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.47f;
  const Shape outer = pill ? roundBox(1, 1, w - 1, h - 1, h / 2) : circle(cx, cy, r);
  const Shape inner = grow(outer, -std::max(2.0f, r * 0.12f));
  t.p.soft(grow(outer, 1), 3, withAlpha(darker(c, 0.8f), 0.5f));
  t.p.fill(outer, vertical(lighter(t.a, 0.2f), darker(t.a, 0.3f), 0, h));
  t.p.fill(inner, radial(lighter(c, 0.35f), darker(c, 0.2f), cx - r * 0.3f, cy - r * 0.4f, r * 1.5f));
  t.p.fill(intersect(inner, ellipse(cx, cy - r * 0.55f, (pill ? w * 0.42f : r * 0.7f), r * 0.38f)), withAlpha(white, 0.28f));
  t.p.stroke(outer, std::max(1.5f, r * 0.05f), darker(c, 0.55f));
  // A named emblem reads better than a word squeezed into a small badge.
  if (t.emblem != Emblem::none) drawEmblem(t.p, Area{inner.box}.inset(0.18f), t.emblem, c);
  else drawLabel(t.p, t.label, Area{inner.box}.inset(pill ? 0.08f : 0.14f), c);
}

void floorInterior(const Art& t) {
  const float w = t.all.w(), h = t.all.h();
  const Colour wall = t.c, trim = t.a, wood{0.55f, 0.36f, 0.2f, 1};
  const float ceil = h * 0.08f, floorTop = h * 0.8f;
  // Back wall with wallpaper stripes, ceiling band and floorboards.
  t.p.fill(roundBox(0, 0, w, h, 0), vertical(lighter(wall, 0.1f), darker(wall, 0.15f), 0, floorTop));
  const float stripe = std::max(6.0f, w / 24);
  for (float x = stripe / 2; x < w; x += stripe * 2) t.p.fill(roundBox(x, ceil, x + stripe, floorTop, 0), withAlpha(lighter(wall, 0.25f), 0.35f));
  t.p.fill(roundBox(0, 0, w, ceil, 0), vertical(darker(trim, 0.2f), darker(trim, 0.45f), 0, ceil));
  for (float x = w * 0.2f; x < w; x += w * 0.3f) t.p.soft(circle(x, ceil + h * 0.02f, h * 0.05f), h * 0.06f, Colour{1, 0.95f, 0.7f, 0.8f});
  t.p.fill(roundBox(0, floorTop, w, h, 0), vertical(wood, darker(wood, 0.4f), floorTop, h));
  for (float x = 0; x < w; x += std::max(12.0f, w / 14)) t.p.fill(roundBox(x, floorTop, x + 1.2f, h, 0), withAlpha(darker(wood, 0.5f), 0.6f));
  t.p.fill(roundBox(0, floorTop - 2, w, floorTop + 2, 0), darker(trim, 0.3f));
  // The counter stands left of the middle, where the floor's button leaves the room free; its
  // name sits high on the front, above the stars along the tier plate's edge.
  const float cx0 = w * 0.16f, cx1 = w * 0.56f, ctop = h * 0.5f, nameBottom = h * 0.72f;
  // The business's emblem on a disc above the counter; frames vary its colour. A room with
  // no name is still being built: its emblem hangs at the left, out of the way of the
  // countdown and the offers drawn over the slot, and it has no counter.
  const Colour mark = variant(trim, t.frame);
  const bool site = t.label.empty();
  const float ex = site ? w * 0.1f : (cx0 + cx1) / 2, ey = h * 0.28f, er = std::min(h * 0.17f, w * 0.12f);
  t.p.soft(circle(ex, ey, er * 1.25f), er * 0.5f, withAlpha(white, 0.5f));
  t.p.fill(circle(ex, ey, er), vertical(lighter(mark, 0.3f), darker(mark, 0.2f), ey - er, ey + er));
  t.p.stroke(circle(ex, ey, er), std::max(1.5f, er * 0.1f), lighter(mark, 0.6f));
  const float ir = er * 0.68f;
  drawEmblem(t.p, Area{{ex - ir, ey - ir, ex + ir, ey + ir}}, t.emblem, mark);
  if (site) {
    for (float x : {0.0f, w - w * 0.035f}) t.p.fill(roundBox(x, 0, x + w * 0.035f, h, 0), vertical(darker(trim, 0.1f), darker(trim, 0.5f), 0, h));
    return;
  }
  // The counter, with the business's name on its front.
  t.p.fill(roundBox(cx0 - w * 0.02f, ctop - h * 0.04f, cx1 + w * 0.02f, ctop + h * 0.01f, 2), lighter(trim, 0.35f));
  const Shape front = roundBox(cx0, ctop, cx1, floorTop + h * 0.02f, 2);
  t.p.fill(front, vertical(trim, darker(trim, 0.35f), ctop, floorTop));
  t.p.stroke(front, 1.5f, darker(trim, 0.6f));
  drawLabel(t.p, t.label, Area{{cx0, ctop, cx1, nameBottom}}.inset(0.08f), trim);
  // Side pillars frame the room.
  for (float x : {0.0f, w - w * 0.035f}) t.p.fill(roundBox(x, 0, x + w * 0.035f, h, 0), vertical(darker(trim, 0.1f), darker(trim, 0.5f), 0, h));
}

uint32_t hash(int x, int y) {
  uint32_t v = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u;
  v ^= v >> 13;
  v *= 0x5bd1e995u;
  return v ^ (v >> 15);
}

void bricks(const Art& t) {
  const float w = t.all.w(), h = t.all.h();
  const float bh = std::clamp(std::min(w, h) / 5, 6.0f, 16.0f), bw = bh * 2.2f, mortar = std::max(1.0f, bh * 0.12f);
  t.p.fill(roundBox(0, 0, w, h, 0), t.a);
  for (int row = 0; float(row) * bh < h; ++row) {
    const float off = (row % 2) ? bw / 2 : 0;
    for (int col = -1; float(col) * bw - off < w; ++col) {
      const float x0 = float(col) * bw + off, y0 = float(row) * bh;
      const float k = float(hash(col, row) % 100) / 100.0f;
      const Colour brick = k < 0.5f ? darker(t.c, (0.5f - k) * 0.3f) : lighter(t.c, (k - 0.5f) * 0.2f);
      t.p.fill(roundBox(x0 + mortar, y0 + mortar, x0 + bw - mortar, y0 + bh - mortar, mortar), brick);
      t.p.fill(roundBox(x0 + mortar, y0 + mortar, x0 + bw - mortar, y0 + mortar * 2, 0), withAlpha(white, 0.12f));
    }
  }
}

void roof(const Art& t) {
  const float w = t.all.w(), h = t.all.h();
  const Colour c = variant(t.c, t.frame);
  t.p.fill(roundBox(w * 0.05f, 0, w * 0.95f, h * 0.16f, 2), vertical(darker(c, 0.1f), darker(c, 0.35f), 0, h * 0.16f));
  for (float x = w * 0.08f; x < w * 0.92f; x += std::max(8.0f, w / 16)) t.p.fill(roundBox(x, -1, x + std::max(4.0f, w / 32), h * 0.06f, 1), darker(c, 0.45f));
  const Shape cornice = roundBox(0, h * 0.14f, w, h * 0.38f, 3);
  t.p.fill(cornice, vertical(lighter(c, 0.3f), darker(c, 0.2f), h * 0.14f, h * 0.38f));
  t.p.stroke(cornice, 1.5f, darker(c, 0.55f));
  const Shape face = roundBox(w * 0.03f, h * 0.38f, w * 0.97f, h, 0);
  t.p.fill(face, vertical(c, darker(c, 0.35f), h * 0.38f, h));
  for (float x = w * 0.05f; x < w * 0.95f; x += std::max(10.0f, w / 20)) t.p.fill(roundBox(x, h * 0.38f, x + std::max(5.0f, w / 40), h * 0.46f, 1), darker(c, 0.3f));
  // The sign hangs low on the left of the face: there it stays in sight beside and below the
  // head-up boxes when the roof's upper part is under them, and above the top floor's room,
  // which covers the face's last tenth.
  const Shape sign = roundBox(w * 0.06f, h * 0.62f, w * 0.36f, h * 0.86f, std::min(h * 0.06f, 8.0f));
  t.p.fill(sign, vertical(lighter(t.a, 0.2f), darker(t.a, 0.2f), h * 0.62f, h * 0.86f));
  t.p.stroke(sign, 1.5f, darker(t.a, 0.55f));
  drawLabel(t.p, t.label, Area{sign.box}.inset(0.08f), t.a);
}

void sky(const Art& t) {
  const float h = t.all.h();
  t.p.fill(roundBox(0, 0, t.all.w(), h, 0), vertical(variant(t.c, t.frame), variant(t.a, t.frame), 0, h));
}

void cloud(const Art& t) {
  const Area a = t.all.inset(0.03f);
  // Blob layout differs a little per frame.
  const float j = 0.05f * std::sin(float(t.frame) * 2.1f);
  Shape puff = unite(unite(circle(a.X(0.3f + j), a.Y(0.6f), a.h() * 0.3f), circle(a.X(0.52f), a.Y(0.45f - j), a.h() * 0.4f)),
                     unite(circle(a.X(0.74f - j), a.Y(0.6f), a.h() * 0.28f), roundBox(a.X(0.12f), a.Y(0.55f), a.X(0.88f), a.Y(0.9f), a.h() * 0.17f)));
  t.p.soft(puff, a.h() * 0.08f, withAlpha(darker(t.c, 0.35f), 0.4f * t.c.a));
  t.p.fill(puff, vertical(lighter(t.c, 0.2f), darker(t.c, 0.12f), a.Y(0.1f), a.Y(0.9f)));
}

void person(const Art& t) {
  // Each frame is another guest: shirt colour and hair differ.
  static const Colour hairs[] = {{0.15f, 0.1f, 0.06f, 1}, {0.45f, 0.26f, 0.1f, 1}, {0.9f, 0.75f, 0.35f, 1},
                                 {0.7f, 0.25f, 0.1f, 1},  {0.6f, 0.6f, 0.62f, 1},  {0.05f, 0.05f, 0.08f, 1}};
  const Colour shirt = variant(t.c, t.frame), hair = hairs[size_t(t.frame) % 6];
  // Narrow pictures are the arms drawn beside the body.
  if (t.all.w() <= t.all.h() * 0.5f) return drawArm(t.p, t.all.inset(0.02f), shirt, t.a);
  drawPerson(t.p, t.all.inset(0.02f), shirt, t.a, hair);
}

void bar(const Art& t) {
  const float w = t.all.w(), h = t.all.h(), r = h / 2;
  const Shape whole = roundBox(0.5f, 0.5f, w - 0.5f, h - 0.5f, r);
  if (t.c.a == 0) {
    // A hollow frame laid over a fill.
    const float e = std::max(2.0f, h * 0.14f);
    t.p.stroke(grow(whole, -e / 2), e, t.a);
    t.p.stroke(grow(whole, -e), 1.2f, darker(t.a, 0.5f));
    t.p.stroke(grow(whole, -0.5f), 1.2f, darker(t.a, 0.5f));
    t.p.fill(intersect(grow(whole, -e), roundBox(r, e, w - r, e + h * 0.15f, h * 0.07f)), withAlpha(white, 0.3f));
    return;
  }
  // Two-frame bars: frame 0 is the empty trough, frame 1 the fill.
  if (t.frames >= 2 && t.frame == 0) {
    t.p.fill(whole, vertical(darker(t.a, 0.3f), t.a, 0, h));
    t.p.stroke(whole, std::max(1.0f, h * 0.08f), darker(t.a, 0.6f));
    return;
  }
  t.p.fill(whole, vertical(lighter(t.c, 0.35f), darker(t.c, 0.2f), 0, h));
  t.p.fill(roundBox(r * 0.5f, h * 0.12f, w - r * 0.5f, h * 0.42f, h * 0.15f), withAlpha(white, 0.35f));
  t.p.stroke(whole, std::max(1.0f, h * 0.08f), darker(t.c, 0.45f));
}

void flash(const Art& t) {
  const float w = t.all.w(), h = t.all.h();
  const float pulse = t.frames > 1 ? 0.7f + 0.3f * std::sin(float(M_PI) * (float(t.frame) + 0.5f) / float(t.frames)) : 1;
  for (int y = 0; y < t.p.height(); ++y)
    for (int x = 0; x < t.p.width(); ++x) {
      const float dx = (float(x) + 0.5f - w / 2) / (w / 2), dy = (float(y) + 0.5f - h / 2) / (h / 2);
      const float d = std::hypot(dx, dy) / pulse;
      if (d >= 1) continue;
      const float fall = std::min(1.0f, 1.25f * std::pow(1 - d, 1.6f));
      t.p.blend(x, y, mix(lighter(t.c, 0.85f), t.c, std::min(1.0f, d * 1.8f)), fall * t.c.a);
    }
}

void rays(const Art& t) {
  const float w = t.all.w(), h = t.all.h();
  constexpr int count = 12;
  const float turn = 2 * float(M_PI) / count * phase(t.frame, t.frames);
  for (int y = 0; y < t.p.height(); ++y)
    for (int x = 0; x < t.p.width(); ++x) {
      const float dx = (float(x) + 0.5f - w / 2) / (w / 2), dy = (float(y) + 0.5f - h / 2) / (h / 2);
      const float d = std::hypot(dx, dy);
      if (d >= 1) continue;
      const float beam = std::pow(std::max(0.0f, std::cos(count * (std::atan2(dy, dx) - turn))), 3.0f);
      const float fall = std::pow(1 - d, 1.5f);
      const float core = std::max(0.0f, 1 - d * 4) * 0.6f;
      t.p.blend(x, y, mix(white, t.c, std::min(1.0f, d * 2)), std::min(1.0f, beam * fall * t.c.a + core));
    }
}

void plate(const Art& t) {
  // Multi-frame plates are the tiers: bronze, silver, gold, platinum, diamond, then again.
  static const Colour tiers[] = {{0.8f, 0.5f, 0.25f, 1}, {0.75f, 0.78f, 0.82f, 1}, {0.95f, 0.76f, 0.2f, 1},
                                 {0.62f, 0.85f, 0.84f, 1}, {0.55f, 0.82f, 1.0f, 1}};
  const Colour c = t.frames > 1 ? tiers[size_t(t.frame) % 5] : t.c;
  const float w = t.all.w(), h = t.all.h(), m = t.all.m(), r = std::min(m * 0.22f, 20.0f), e = edgeWidth(m);
  const Shape outer = roundBox(0.5f, 0.5f, w - 0.5f, h - 0.5f, r);
  t.p.fill(outer, darker(c, 0.45f));
  const Shape face = grow(outer, -e);
  const Colour hi = lighter(c, 0.55f), mid = c, lo = darker(c, 0.3f);
  t.p.fill(face, [=](float, float y) {
    const float v = (y - e) / std::max(h - 2 * e, 1.0f);
    return v < 0.45f ? mix(hi, mid, v / 0.45f) : v < 0.55f ? mix(mid, lo, (v - 0.45f) / 0.1f) : mix(lo, lighter(c, 0.1f), (v - 0.55f) / 0.45f);
  });
  t.p.stroke(grow(face, -1), std::max(1.0f, e * 0.4f), withAlpha(white, 0.45f));
  t.p.stroke(outer, 1.5f, darker(t.a, 0.5f));
  drawLabel(t.p, t.label, Area{face.box}.inset(0.08f), mid);
}

void veil(const Art& t) {
  const float w = t.all.w(), h = t.all.h();
  // Deepest at the edges, like a vignette.
  for (int y = 0; y < t.p.height(); ++y)
    for (int x = 0; x < t.p.width(); ++x) {
      const float dx = (float(x) + 0.5f) / w - 0.5f, dy = (float(y) + 0.5f) / h - 0.5f;
      const float v = std::min(1.0f, (dx * dx + dy * dy) * 2);
      t.p.blend(x, y, t.c, 0.7f + 0.3f * v);
    }
}

// The label is drawn in the sprite's own colour with an outline of its accent.
void wordsOnly(const Art& t) {
  std::string s = t.label;
  if (s.empty()) s = t.info.name.rfind("spr_", 0) == 0 ? t.info.name.substr(4) : t.info.name;
  const Area a = t.all.inset(0.06f);
  Image tmp(t.p.width(), t.p.height());
  Painter q(tmp);
  drawLabel(q, s, a, Colour{0, 0, 0, 1});
  for (size_t i = 0; i < tmp.pixels.size(); ++i) {
    const Colour px = fromArgb(tmp.pixels[i]);
    if (px.a <= 0) continue;
    const Colour tinted = mix(darker(t.a, 0.3f), t.c, px.r);  // white letters take the colour, dark outline the accent
    t.p.blend(int(i % size_t(tmp.width)), int(i / size_t(tmp.width)), tinted, px.a);
  }
}

// A soft backing keeps the title readable over anything.
void textOnly(const Art& t) {
  t.p.soft(roundBox(t.all.w() * 0.04f, t.all.h() * 0.15f, t.all.w() * 0.96f, t.all.h() * 0.85f, t.all.h() * 0.3f), t.all.h() * 0.2f,
           withAlpha(darker(t.a, 0.5f), 0.35f));
  wordsOnly(t);
}

void pillar(const Art& t) {
  const float w = t.all.w(), h = t.all.h();
  const float cap = std::min(h * 0.1f, w * 0.4f);
  const Colour c = t.c;
  t.p.fill(roundBox(w * 0.16f, cap, w * 0.84f, h - cap, 0), [=](float x, float) {
    const float u = (x - w * 0.16f) / (w * 0.68f);
    const float bell = 1 - std::abs(u - 0.35f) * 1.6f;
    return bell > 0 ? lighter(c, bell * 0.4f) : darker(c, -bell * 0.5f);
  });
  for (float u : {0.3f, 0.45f, 0.6f, 0.72f}) t.p.fill(roundBox(w * u, cap, w * u + std::max(1.0f, w * 0.03f), h - cap, 0), withAlpha(darker(c, 0.4f), 0.5f));
  for (const Box& b : {Box{0, 0, w, cap}, Box{0, h - cap, w, h}}) {
    const Shape block = roundBox(b.x0 + 0.5f, b.y0 + 0.5f, b.x1 - 0.5f, b.y1 - 0.5f, std::min(3.0f, cap / 3));
    t.p.fill(block, vertical(lighter(t.a, 0.3f), darker(t.a, 0.25f), b.y0, b.y1));
    t.p.stroke(block, 1.2f, darker(t.a, 0.55f));
  }
}

void card(const Art& t) {
  const Colour c = variant(t.c, t.frame);
  const float w = t.all.w(), h = t.all.h(), m = t.all.m(), r = m * 0.09f, e = std::max(3.0f, m * 0.07f);
  const Shape outer = roundBox(1, 1, w - 1, h - 1, r);
  t.p.soft(outer, 3, withAlpha(darker(c, 0.8f), 0.5f));
  t.p.fill(outer, vertical(lighter(c, 0.25f), darker(c, 0.25f), 0, h));
  const Shape inner = roundBox(e, e, w - e, h - e, std::max(r - e / 2, 1.0f));
  t.p.fill(inner, vertical(Colour{1, 0.98f, 0.9f, 1}, Colour{0.93f, 0.88f, 0.76f, 1}, e, h - e));
  t.p.stroke(inner, 1.5f, darker(c, 0.4f));
  t.p.stroke(outer, 1.5f, darker(c, 0.55f));
  const float s = std::min(w, h * 0.7f) * 0.5f;
  drawStar(t.p, Area{{w / 2 - s / 2, h * 0.42f - s / 2, w / 2 + s / 2, h * 0.42f + s / 2}}, t.a, 0);
  for (const Point q : {Point{e * 2.2f, e * 2.2f}, Point{w - e * 2.2f, h - e * 2.2f}}) {
    const float k = std::max(2.0f, m * 0.05f);
    t.p.fill(polygon({{q.x, q.y - k}, {q.x + k * 0.7f, q.y}, {q.x, q.y + k}, {q.x - k * 0.7f, q.y}}), c);
  }
  drawLabel(t.p, t.label, Area{{e * 1.5f, h * 0.7f, w - e * 1.5f, h - e * 1.5f}}, Colour{1, 0.98f, 0.9f, 1});
}

// Looks that are one symbol, most with a label; the colour of a variant frame differs by hue.
void coin(const Art& t) { symbolWithLabel(t, [&](Area a) { drawCoin(t.p, a, t.c, t.frame, t.frames); }, t.c); }

void star(const Art& t) {
  if (t.all.m() >= 200) return drawStarRing(t.p, t.all, t.c, 360.0f / 12 * phase(t.frame, t.frames));
  const float turn = 72.0f * phase(t.frame, t.frames);
  symbolWithLabel(t, [&](Area a) { drawStar(t.p, a, t.c, turn); }, t.c);
}

void chest(const Art& t) {
  const Colour c = variant(t.c, t.frame);
  // The opened chest is its own picture, named so ("...ChestOpen").
  symbolWithLabel(t, [&](Area a) { drawChest(t.p, a, c, t.a, t.info.name.ends_with("Open")); }, c);
}

void arrow(const Art& t) {
  drawArrow(t.p, t.all.inset(0.03f), t.c, t.all.w() > t.all.h(),
            t.frames > 1 ? 0.05f * std::sin(2 * float(M_PI) * phase(t.frame, t.frames)) : 0);
}

void bolt(const Art& t) { symbolWithLabel(t, [&](Area a) { drawBolt(t.p, a, t.c, t.a, t.frame); }, t.c); }

void cross(const Art& t) { drawCross(t.p, t.all, t.c, t.a); }

void bird(const Art& t) {
  drawBird(t.p, t.all.inset(0.03f), t.c, t.a, t.frames > 1 ? std::sin(2 * float(M_PI) * phase(t.frame, t.frames)) : 0.4f);
}

void tick(const Art& t) {
  const Colour c = variant(t.c, t.frame);
  // A tick with a label is a red badge carrying it; without one, a check mark.
  if (t.label.empty()) return drawTick(t.p, t.all, c, t.a);
  const Area a = t.all.square();
  t.p.fill(circle(a.X(0.5f), a.Y(0.5f), a.m() * 0.46f), darker(c, 0.45f));
  t.p.fill(circle(a.X(0.5f), a.Y(0.5f), a.m() * 0.4f), vertical(lighter(c, 0.3f), darker(c, 0.1f), a.Y(0), a.Y(1)));
  drawLabel(t.p, t.label, a.inset(0.22f), c);
}

// A symbol drawn in the frame's colour and the accent, with the label.
template <void (*Symbol)(Painter&, Area, Colour, Colour)>
void tinted(const Art& t) {
  const Colour c = variant(t.c, t.frame);
  symbolWithLabel(t, [&](Area a) { Symbol(t.p, a, c, t.a); }, c);
}

// A medal carries its emblem on its disc: a floor's rank badge shows its stars there.
void medal(const Art& t) {
  const Colour c = variant(t.c, t.frame);
  const Area a = t.all.inset(0.02f).square();
  drawMedal(t.p, a, c, t.a);
  if (t.emblem == Emblem::none) return;
  const float cx = a.X(0.5f), cy = a.Y(0.64f), r = a.m() * 0.275f;
  drawEmblem(t.p, Area{{cx - r, cy - r, cx + r, cy + r}}.inset(0.08f), t.emblem, c);
}

void heart(const Art& t) {
  const Colour c = variant(t.c, t.frame);
  symbolWithLabel(t, [&](Area a) { drawHeart(t.p, a, c); }, c);
}

void goods(const Art& t) { goodsPart(t.p, t.all, t.part, t.c); }

void corners(const Art& t) {
  const float w = t.all.w(), h = t.all.h(), m = t.all.m();
  const float e = std::max(4.0f, m * 0.05f), len = m * 0.22f, r = e * 0.5f;
  for (const bool right : {false, true})
    for (const bool bottom : {false, true}) {
      const float x0 = right ? w - len : 0, x1 = right ? w : len;
      const float y0 = bottom ? h - len : 0, y1 = bottom ? h : len;
      const float ex0 = right ? w - e : 0, ey0 = bottom ? h - e : 0;
      const Shape across = roundBox(x0, ey0, x1, ey0 + e, r), down = roundBox(ex0, y0, ex0 + e, y1, r);
      for (const Shape& s : {across, down}) {
        t.p.soft(s, e * 0.8f, withAlpha(darker(t.a, 0.5f), 0.5f));
        t.p.fill(s, t.c);
      }
    }
}

constexpr std::pair<Look, void (*)(const Art&)> painters[] = {
    {Look::panel, panel},         {Look::button, button},           {Look::icon, icon},
    {Look::coin, coin},           {Look::gem, tinted<drawGem>},     {Look::star, star},
    {Look::floor, floorInterior}, {Look::wall, bricks},             {Look::roof, roof},
    {Look::sky, sky},             {Look::cloud, cloud},             {Look::person, person},
    {Look::chest, chest},         {Look::bar, bar},                 {Look::flash, flash},
    {Look::ray, rays},            {Look::arrow, arrow},             {Look::plate, plate},
    {Look::bolt, bolt},           {Look::dark, veil},               {Look::text, textOnly},
    {Look::pillar, pillar},       {Look::card, card},               {Look::cross, cross},
    {Look::bird, bird},           {Look::lock, tinted<drawLock>},   {Look::tick, tick},
    {Look::crown, tinted<drawCrown>}, {Look::heart, heart},         {Look::hammer, tinted<drawHammer>},
    {Look::cup, tinted<drawCup>}, {Look::medal, medal}, {Look::piggy, tinted<drawPiggy>},
    {Look::goods, goods},         {Look::corners, corners},     {Look::words, wordsOnly},
};
static_assert(std::size(painters) == size_t(Look::words) + 1, "every look has its painter");

}  // namespace

std::vector<rt::LookPainter> looks() {
  std::vector<rt::LookPainter> table(std::size(painters));
  for (const auto& row : painters) {
    void (*const draw)(const Art&) = row.second;  // a plain copy: clang 14 cannot capture a binding
    table[size_t(row.first)] = [draw](Painter& p, const SpriteInfo& info, int frame) {
      draw(artOf(p, info, frame));
    };
  }
  return table;
}

}  // namespace painted
