#pragma once
// Particle systems at depths and the types their particles are made from.
#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/draw/colour.h"

namespace rt {

class Canvas;
class Random;

enum class FrameMode { first, random, animate };

// Start values are drawn from the ranges at emission; picture, scale, alpha, colour and
// the per-frame changes are read from the type while the particle lives.
struct ParticleType {
  int picture = -1;  // sprite; -1 draws nothing
  FrameMode frameMode = FrameMode::first;
  double sizeMin = 1, sizeMax = 1, sizeIncr = 0, sizeWiggle = 0;
  double xscale = 1, yscale = 1;
  int alphaCount = 1;  // 1, 2 or 3 values over the life
  double alpha[3] = {1, 1, 1};
  bool additive = false;
  int colourCount = 0;  // 0 no tint, 1 one tint, 2 blended start to end
  int colour[2] = {Colour::white.packed, Colour::white.packed};
  int lifeMin = 1, lifeMax = 1;
  double dirMin = 0, dirMax = 0, dirIncr = 0;
  double speedMin = 0, speedMax = 0, speedIncr = 0;
  double gravity = 0, gravityDir = 270;
  double orientMin = 0, orientMax = 0, orientIncr = 0;
  bool orientRelative = false;
  int stepType = -1, stepCount = 0;    // emitted every frame at the particle
  int deathType = -1, deathCount = 0;  // emitted where it dies
};

struct Particle {
  int type;
  double x, y;
  double speed, dir;  // points per frame; degrees counterclockwise, 0 right, y down on screen
  double size;        // without this frame's wiggle, never below 0
  double wiggle;      // this frame's random offset to the size
  double orient;
  int age, life, frame;
};

// Alpha and tint of a type at a fraction of the life (0 emission, 0.5 half-life, 1 death).
double alphaOverLife(const ParticleType& t, double fraction);
int tintOverLife(const ParticleType& t, double fraction);

// Each frame after all handlers: every particle ages by one and moves; one whose age
// reaches its life is removed. A particle of life L is drawn on L - 1 frames.
// Particles born inside update() (trails and death bursts) are not aged by it: they are
// first drawn that same frame at age 0, so they show for L frames.
class ParticleService {
 public:
  // Beyond this a system drops new particles: a type linked to itself must not eat memory.
  static constexpr int maxPerSystem = 20000;

  explicit ParticleService(Random* random = nullptr) : random_(random) {}
  // Without a generator every range gives its lower end.
  void setRandom(Random* r) { random_ = r; }
  // How many frames a picture has; without it every picture has one.
  void setFrameCounts(std::function<int(int)> framesOf) { framesOf_ = std::move(framesOf); }

  int createSystem(double depth);  // returns the system number
  int systemCount() const { return int(systems_.size()); }
  double systemDepth(int sys) const;  // throws std::out_of_range on a bad number
  int createType();                   // returns the type handle (never -4)
  ParticleType& type(int t);          // throws std::out_of_range on a bad handle
  bool validType(int t) const { return t >= 0 && t < typeCount(); }
  int typeCount() const { return int(types_.size()); }

  // A bad system or type, or a count below 1, emits nothing.
  void emit(int sys, double x, double y, int type, int count);
  void update();
  void drawSystem(int sys, Canvas& canvas) const;  // older first
  int liveCount() const;
  int liveCount(int sys) const;
  const std::vector<Particle>& particles(int sys) const;  // in drawing order
  void clear();                                           // every particle of every system; types stay

 private:
  struct System {
    double depth;
    std::vector<Particle> live;
  };
  void spawn(System& s, double x, double y, int type, int count);
  void updateSystem(System& s);
  int framesOf(int picture) const;
  double uniform(double a, double b);
  int uniformInt(int a, int b);
  Random* random_;
  std::function<int(int)> framesOf_;
  std::vector<System> systems_;
  std::vector<ParticleType> types_;
};

}  // namespace rt
