/*
 * Creates, ages, moves and draws particles kept in per-system vectors whose order is also the
 * drawing order. A particle stores only its type's number, so update and draw look the type up
 * again and changes to a type reach particles already alive. Both emit and the trails and bursts
 * of updateSystem go through spawn, which applies the cap per system and draws the start values.
 * The random helpers return the lower end when there is no generator, so the simulation also runs
 * without one.
 */
#include "runtime/fx/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "runtime/draw/canvas.h"
#include "runtime/services/random.h"

namespace rt {

namespace {

constexpr double degToRad = std::numbers::pi / 180.0;
constexpr int initialPool = 256;  // a system rarely needs more than this per frame

double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Start, middle and end values spread evenly over the life.
double overLife(const double* v, int count, double t) {
  t = std::clamp(t, 0.0, 1.0);
  // Each half of the life covers one pair of values: with 0, 1, 0 at t = 0.75, the second pair is
  // taken at 0.75 * 2 - 1 = 0.5, giving 0.5.
  if (count >= 3) return t < 0.5 ? lerp(v[0], v[1], t * 2) : lerp(v[1], v[2], t * 2 - 1);
  if (count == 2) return lerp(v[0], v[1], t);
  return v[0];
}

// Blends the three low bytes separately so that no channel carries into its neighbour; bits above
// 24 are dropped. Halfway from 0x0000FF to 0xFF0000, both outer channels round from 127.5 to 128,
// giving 0x800080.
int blendChannels(int from, int to, double t) {
  int out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const double a = (from >> shift) & 255, b = (to >> shift) & 255;
    out |= int(std::lround(lerp(a, b, t))) << shift;
  }
  return out;
}

}  // namespace

double alphaOverLife(const ParticleType& t, double fraction) {
  return overLife(t.alpha, t.alphaCount, fraction);
}

int tintOverLife(const ParticleType& t, double fraction) {
  if (t.colourCount <= 0) return Colour::white.packed;
  if (t.colourCount == 1) return t.colour[0] & 0xFFFFFF;
  return blendChannels(t.colour[0], t.colour[1], std::clamp(fraction, 0.0, 1.0));
}

int ParticleService::createSystem(double depth) {
  systems_.push_back({depth, {}});
  systems_.back().live.reserve(initialPool);
  return int(systems_.size()) - 1;
}

double ParticleService::systemDepth(int sys) const { return systems_.at(size_t(sys)).depth; }

int ParticleService::createType() {
  types_.emplace_back();
  return int(types_.size()) - 1;
}

// The reference points into the type vector, so a later createType may move the storage and leave
// it dangling.
ParticleType& ParticleService::type(int t) {
  if (!validType(t)) throw std::out_of_range("no such particle type");
  return types_[size_t(t)];
}

double ParticleService::uniform(double a, double b) {
  if (b < a) std::swap(a, b);
  // Equal ends return before the generator is touched, so a fixed value uses up no random number.
  if (a == b || !random_) return a;
  return random_->uniform(a, b);
}

int ParticleService::uniformInt(int a, int b) {
  if (b <= a) return a;
  // Adding 1 to the span gives the upper value its own share: for 2 to 4 the draw covers 0 to 3,
  // and its floor adds 0, 1 or 2.
  const int v = a + int(std::floor(uniform(0, double(b - a + 1))));
  return std::min(v, b);  // the upper end of the draw itself
}

int ParticleService::framesOf(int picture) const { return framesOf_ ? std::max(1, framesOf_(picture)) : 1; }

void ParticleService::spawn(System& s, double x, double y, int t, int count) {
  if (!validType(t) || count < 1) return;
  const ParticleType& pt = types_[size_t(t)];
  // At a full system the count becomes 0 and the loop below does not run.
  count = std::min(count, maxPerSystem - int(s.live.size()));
  for (int i = 0; i < count; ++i) {
    Particle p{};
    p.type = t;
    p.x = x;
    p.y = y;
    p.size = std::max(0.0, uniform(pt.sizeMin, pt.sizeMax));
    p.speed = std::max(0.0, uniform(pt.speedMin, pt.speedMax));
    p.dir = uniform(pt.dirMin, pt.dirMax);
    p.orient = uniform(pt.orientMin, pt.orientMax);
    // The limits are sorted here because uniformInt does not swap them; it returns its first
    // argument when the second is not larger.
    p.life = uniformInt(std::min(pt.lifeMin, pt.lifeMax), std::max(pt.lifeMin, pt.lifeMax));
    p.frame = pt.frameMode == FrameMode::random ? uniformInt(0, framesOf(pt.picture) - 1) : 0;
    s.live.push_back(p);
  }
}

void ParticleService::emit(int sys, double x, double y, int t, int count) {
  if (sys < 0 || sys >= systemCount()) return;
  spawn(systems_[size_t(sys)], x, y, t, count);
}

void ParticleService::update() {
  for (System& s : systems_) updateSystem(s);
}

// Survivors are packed down in place so the emission order (the drawing order) holds;
// particles born here land behind them and are neither aged nor moved this time.
void ParticleService::updateSystem(System& s) {
  // The count is taken before any spawning, which keeps the loop off the newborns appended during
  // it.
  const size_t n = s.live.size();
  size_t kept = 0;
  for (size_t i = 0; i < n; ++i) {
    Particle p = s.live[i];  // by value: spawning may move the storage
    // This reference stays good across the spawn calls, since they grow only the live list and not
    // the type table.
    const ParticleType& pt = types_[size_t(p.type)];
    ++p.age;
    if (p.age >= p.life) {
      spawn(s, p.x, p.y, pt.deathType, pt.deathCount);
      continue;
    }
    // The trail is left where the particle was last drawn.
    spawn(s, p.x, p.y, pt.stepType, pt.stepCount);

    p.speed = std::max(0.0, p.speed + pt.speedIncr);
    p.dir += pt.dirIncr;
    if (pt.gravity != 0) {
      const double vx =
          p.speed * std::cos(p.dir * degToRad) + pt.gravity * std::cos(pt.gravityDir * degToRad);
      const double vy =
          p.speed * std::sin(p.dir * degToRad) + pt.gravity * std::sin(pt.gravityDir * degToRad);
      // Gravity is added as a vector and the sum turned back into speed and heading. Speed 3 at 0
      // degrees with gravity 4 at 270 gives (3, -4), so speed 5 at about -53 degrees.
      p.speed = std::hypot(vx, vy);
      if (p.speed > 0) p.dir = std::atan2(vy, vx) / degToRad;  // a stopped particle keeps its heading
    }
    if (p.speed > 0) {  // most particles are still pictures: spare them the trigonometry
      p.x += p.speed * std::cos(p.dir * degToRad);
      p.y -= p.speed * std::sin(p.dir * degToRad);  // up is counterclockwise, screen y grows down
    }

    p.size = std::max(0.0, p.size + pt.sizeIncr);
    p.wiggle = pt.sizeWiggle != 0 ? uniform(-pt.sizeWiggle, pt.sizeWiggle) : 0;
    p.orient += pt.orientIncr;
    if (pt.frameMode == FrameMode::animate) {
      const int frames = framesOf(pt.picture);
      // Age is at least 1 and below life here, so the divisor is never zero. With 4 frames and a
      // life of 8, age 2 shows frame 1 and age 7 shows frame 3.
      p.frame = int(std::min<int64_t>(frames - 1, int64_t(p.age) * frames / p.life));
    }
    // The write position never passes the read position, so no unvisited particle is overwritten.
    s.live[kept++] = p;
  }
  // Move the newborns down behind the survivors.
  const auto tail = s.live.begin() + std::ptrdiff_t(n);
  // With 5 particles at the start, 2 deaths and 3 births, items 5 to 7 move to 3 to 5 and the list
  // shrinks to 6.
  std::move(tail, s.live.end(), s.live.begin() + std::ptrdiff_t(kept));
  s.live.resize(kept + size_t(s.live.end() - tail));
}

void ParticleService::drawSystem(int sys, Canvas& canvas) const {
  for (const Particle& p : particles(sys)) {
    const ParticleType& pt = types_[size_t(p.type)];
    if (pt.picture < 0) continue;
    // A type may give a life of 0, and such a newborn can be drawn before its first update; the
    // floor of 1 avoids dividing by zero.
    const double fraction = double(p.age) / double(std::max(1, p.life));
    const double size = std::max(0.0, p.size + p.wiggle);
    const double angle = p.orient + (pt.orientRelative ? p.dir : 0);
    canvas.sprite(pt.picture, p.frame, p.x, p.y, pt.xscale * size, pt.yscale * size, angle,
                  tintOverLife(pt, fraction), alphaOverLife(pt, fraction), pt.additive);
  }
}

const std::vector<Particle>& ParticleService::particles(int sys) const {
  static const std::vector<Particle> none;
  if (sys < 0 || sys >= systemCount()) return none;
  return systems_[size_t(sys)].live;
}

int ParticleService::liveCount() const {
  int total = 0;
  for (const System& s : systems_) total += int(s.live.size());
  return total;
}

int ParticleService::liveCount(int sys) const { return int(particles(sys).size()); }

void ParticleService::clear() {
  for (System& s : systems_) s.live.clear();  // keeps the pools
}

}  // namespace rt
