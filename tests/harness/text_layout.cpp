#include "harness/text_layout.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>

#include "runtime/draw/sprite_bank.h"

namespace {

using rt::Box;
using Call = rt::RecordingCanvas::SpriteCall;
using Text = rt::RecordingCanvas::TextCall;

constexpr double sampleStep = 3;      // design points between the points looked at
constexpr double slack = 2;           // what a box may pass another's edge by
constexpr double passReach = 8;       // how far a shadow or outline pass lies from its caption
constexpr double plateLargest = 420;  // wider or taller than this, a picture is a panel, not a plate
constexpr double iconLargest = 160;   // a picture this small drawn over a caption is an icon on it

bool inside(const Box& b, double x, double y) {
  return x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h;
}

Box intersection(const Box& a, const Box& b) {
  const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const double x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

constexpr int smallestInButton = 18;

// Buttons are the pictures named so.
bool isButton(const Call& c) {
  std::string name = rt::sprites().info(c.spr).name;
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char ch) { return char(std::tolower(ch)); });
  return name.find("button") != std::string::npos || name.find("btn") != std::string::npos;
}

bool within(const Box& a, const Box& b) {
  return a.x >= b.x - slack && a.y >= b.y - slack && a.x + a.w <= b.x + b.w + slack &&
         a.y + a.h <= b.y + b.h + slack;
}

bool blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\n'; });
}

// The design box a sprite call covers, when it is drawn upright.
bool callBox(const Call& c, Box& out) {
  if (!rt::sprites().valid(c.spr)) return false;
  if (c.placed == rt::RecordingCanvas::Placed::inBox) {
    out = {std::min(c.x, c.x + c.xs), std::min(c.y, c.y + c.ys), std::fabs(c.xs), std::fabs(c.ys)};
    return true;
  }
  if (std::fabs(c.angle) > 0.01) return false;
  const rt::SpriteInfo& info = rt::sprites().info(c.spr);
  const double x0 = c.x - info.xorig * c.xs, x1 = c.x + (info.width - info.xorig) * c.xs;
  const double y0 = c.y - info.yorig * c.ys, y1 = c.y + (info.height - info.yorig) * c.ys;
  out = {std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
  return true;
}

// Whether the call's picture is opaque at the design point.
bool opaqueAt(const Call& c, double x, double y) {
  if (c.additive || c.alpha < 0.9) return false;
  Box b;
  if (!callBox(c, b) || !inside(b, x, y) || b.w <= 0 || b.h <= 0) return false;
  const rt::Image& img = rt::sprites().frameImage(c.spr, c.frame);
  if (img.width <= 0 || img.height <= 0) return false;
  double u = (x - b.x) / b.w, v = (y - b.y) / b.h;  // 0..1 across the box as drawn
  if (c.placed == rt::RecordingCanvas::Placed::atOrigin) {
    if (c.xs < 0) u = 1 - u;
    if (c.ys < 0) v = 1 - v;
  }
  const bool part = c.part.w > 0 && c.part.h > 0;
  const double px = part ? c.part.x + u * c.part.w : u * img.width;
  const double py = part ? c.part.y + v * c.part.h : v * img.height;
  const int ix = std::clamp(int(px), 0, img.width - 1), iy = std::clamp(int(py), 0, img.height - 1);
  return (img.at(ix, iy) >> 24) >= 230;
}

class Frame {
 public:
  explicit Frame(const rt::RecordingCanvas& c) : c_(c) {}

  // Whether anything opaque drawn after the call numbered seq (and before the one numbered
  // until) covers the point.
  bool coveredAfter(int seq, double x, double y, int until = INT_MAX) const {
    for (const auto& r : c_.rects)
      if (r.seq > seq && r.seq < until && r.alpha >= 0.9 && x >= std::min(r.x1, r.x2) &&
          x < std::max(r.x1, r.x2) && y >= std::min(r.y1, r.y2) && y < std::max(r.y1, r.y2))
        return true;
    for (const Call& s : c_.sprites)
      if (s.seq > seq && s.seq < until && opaqueAt(s, x, y)) return true;
    return false;
  }
  // Whether some point of the box is seen: on the screen and not covered after seq.
  bool seenIn(const Box& b, int seq) const {
    const Box onScreen = intersection(b, screen());
    for (double y = onScreen.y + 1; y < onScreen.y + onScreen.h - 1; y += sampleStep)
      for (double x = onScreen.x + 1; x < onScreen.x + onScreen.w - 1; x += sampleStep)
        if (!coveredAfter(seq, x, y)) return true;
    return false;
  }
  Box screen() const {
    const rt::View& v = c_.view;
    return {v.x + v.shakeX, v.y + v.shakeY, v.w, v.h};
  }
  // The topmost small picture drawn before seq that is opaque under the point. Stretched
  // pictures are fills and frames sized to what they hold, not plates.
  const Call* plateUnder(int seq, double x, double y) const {
    const Call* best = nullptr;
    for (const Call& s : c_.sprites) {
      if (s.seq >= seq || s.placed != rt::RecordingCanvas::Placed::atOrigin || !opaqueAt(s, x, y)) continue;
      if (!best || s.seq > best->seq) best = &s;
    }
    Box b;
    if (!best || !callBox(*best, b) || b.w > plateLargest || b.h > plateLargest) return nullptr;
    return best;
  }
  // A small picture drawn after seq that covers part of the box where the caption was seen.
  const Call* iconOn(const Box& b, int seq) const {
    for (const Call& s : c_.sprites) {
      Box sb;
      if (s.seq <= seq || !callBox(s, sb) || sb.w > iconLargest || sb.h > iconLargest) continue;
      const Box both = intersection(intersection(b, sb), screen());
      for (double y = both.y + 1; y < both.y + both.h - 1; y += sampleStep)
        for (double x = both.x + 1; x < both.x + both.w - 1; x += sampleStep)
          if (opaqueAt(s, x, y) && !coveredAfter(seq, x, y, s.seq) && !coveredAfter(s.seq, x, y)) return &s;
    }
    return nullptr;
  }

 private:
  const rt::RecordingCanvas& c_;
};

std::string quoted(const Text& t) {
  std::string s = t.shown;
  std::replace(s.begin(), s.end(), '\n', '/');
  return "\"" + s + "\"";
}

std::string at(const Box& b) {
  char buf[64];
  std::snprintf(buf, sizeof buf, " at (%.0f, %.0f, %.0f x %.0f)", b.x, b.y, b.w, b.h);
  return buf;
}

}  // namespace

namespace {

bool passOf(const Text& pass, const Text& caption) {
  return pass.text == caption.text && std::fabs(pass.x - caption.x) <= passReach &&
         std::fabs(pass.y - caption.y) <= passReach;
}

// The captions that can be seen: a text is a pass of a later one with the same words close by.
std::vector<const Text*> seenCaptions(const rt::RecordingCanvas& canvas, const Frame& frame) {
  std::vector<const Text*> captions;
  for (size_t i = 0; i < canvas.texts.size(); ++i) {
    const Text& t = canvas.texts[i];
    if (blank(t.shown) || t.alpha < 0.05) continue;
    bool pass = false;
    for (size_t j = i + 1; j < canvas.texts.size() && !pass; ++j) pass = passOf(t, canvas.texts[j]);
    if (!pass && frame.seenIn(t.box, t.seq)) captions.push_back(&t);
  }
  return captions;
}

struct Rgb {
  double r, g, b;
};

Rgb fromPacked(int bgr) { return {double(bgr & 0xFF), double(bgr >> 8 & 0xFF), double(bgr >> 16 & 0xFF)}; }
Rgb fromArgb(uint32_t argb) {
  return {double(argb >> 16 & 0xFF), double(argb >> 8 & 0xFF), double(argb & 0xFF)};
}
Rgb over(Rgb top, Rgb under, double alpha) {
  return {top.r * alpha + under.r * (1 - alpha), top.g * alpha + under.g * (1 - alpha),
          top.b * alpha + under.b * (1 - alpha)};
}

double luminance(Rgb c) {
  const auto lin = [](double v) {
    v /= 255;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double contrast(Rgb a, Rgb b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

std::vector<std::string> textContrastFaults(const rt::RecordingCanvas& canvas, const TextlessPixel& behind) {
  constexpr double least = 4.5;
  const Frame frame(canvas);
  const rt::View& v = canvas.view;
  const double kx = v.portW / v.w, ky = v.portH / v.h;
  std::vector<std::string> faults;
  for (const Text* c : seenCaptions(canvas, frame)) {
    if (c->alpha < 0.5) continue;  // fading in or out
    // The picture under the box, by luminance.
    std::vector<std::pair<double, Rgb>> under;
    const Box& b = c->box;
    for (double y = b.y + 1; y < b.y + b.h - 1; y += 2)
      for (double x = b.x + 1; x < b.x + b.w - 1; x += 2) {
        const int px = int((x - v.x - v.shakeX) * kx), py = int((y - v.y - v.shakeY) * ky);
        if (px < 0 || py < 0 || px >= int(v.portW) || py >= int(v.portH)) continue;
        const Rgb p = fromArgb(behind(px, py));
        under.push_back({luminance(p), p});
      }
    if (under.empty()) continue;
    std::nth_element(under.begin(), under.begin() + long(under.size() / 2), under.end(),
                     [](const auto& l, const auto& r) { return l.first < r.first; });
    Rgb back = under[under.size() / 2].second;
    // An outline ring (four passes or more around the caption) is what its letters stand on.
    int ring = 0;
    const Text* outline = nullptr;
    for (const Text& t : canvas.texts)
      if (&t != c && t.seq < c->seq && passOf(t, *c) && t.colour != c->colour) {
        ++ring;
        outline = &t;
      }
    if (ring >= 4) back = over(fromPacked(outline->colour), back, std::min(1.0, 2 * outline->alpha));
    const Rgb letters = over(fromPacked(c->colour), back, std::min(1.0, c->alpha));
    const double ratio = contrast(letters, back);
    if (ratio < least) {
      char buf[48];
      std::snprintf(buf, sizeof buf, " reads at %.1f:1", ratio);
      faults.push_back(quoted(*c) + at(b) + buf);
    }
  }
  return faults;
}

std::vector<std::string> textLayoutFaults(const rt::RecordingCanvas& canvas) {
  const Frame frame(canvas);
  const std::vector<const Text*> captions = seenCaptions(canvas, frame);
  std::vector<std::string> faults;
  const Box screen = frame.screen();
  for (size_t i = 0; i < captions.size(); ++i) {
    const Text& a = *captions[i];
    const Box& b = a.box;
    const Call* plate = frame.plateUnder(a.seq, b.x + b.w / 2, b.y + b.h / 2);
    Box p;
    if (plate) callBox(*plate, p);
    // A caption on a card of a row that scrolls past the edge leaves the screen with its card.
    if (!within(b, screen) && !(plate && !within(p, screen)))
      faults.push_back(quoted(a) + at(b) + " runs off the screen");
    if (plate && isButton(*plate) && rt::fontFace(a.font).size < smallestInButton)
      faults.push_back(quoted(a) + at(b) + " is smaller than " + std::to_string(smallestInButton) +
                       " points on the button " + rt::sprites().info(plate->spr).name);
    if (plate && !within(b, p))
      faults.push_back(quoted(a) + at(b) + " runs past its plate " + rt::sprites().info(plate->spr).name +
                       at(p));
    if (const Call* icon = frame.iconOn(b, a.seq))
      faults.push_back(quoted(a) + at(b) + " has " + rt::sprites().info(icon->spr).name + " on it");
    for (size_t j = i + 1; j < captions.size(); ++j) {
      const Text& later = *captions[j];
      const Text& first = a.seq < later.seq ? a : later;
      const Box both = intersection(a.box, later.box);
      if (both.w <= slack || both.h <= slack) continue;
      const Box inner{both.x + slack / 2, both.y + slack / 2, both.w - slack, both.h - slack};
      if (frame.seenIn(inner, first.seq))
        faults.push_back(quoted(a) + " and " + quoted(later) + " overlap" + at(both));
    }
  }
  return faults;
}
