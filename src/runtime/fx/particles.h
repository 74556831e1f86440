#pragma once
// Particle systems at depths and the types their particles are made from.
#include <cstdint>
#include <vector>

namespace rt {

class Canvas;
class Random;

enum class FrameMode { first, random, animate };

struct ParticleType {
  int picture = -1;  // sprite; -1 draws nothing
  FrameMode frameMode = FrameMode::first;
  double sizeMin = 1, sizeMax = 1, sizeIncr = 0, sizeWiggle = 0;
  double xscale = 1, yscale = 1;
  int alphaCount = 1;  // 1, 2 or 3 values over the life
  double alpha[3] = {1, 1, 1};
  bool additive = false;
  int colourCount = 0;  // 0 no tint, 1 one tint, 2 blended start to end
  int colour[2] = {16777215, 16777215};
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
  double vx, vy;  // velocity (points per frame), y down
  double size, orient, dirIncrSoFar;
  int age, life, frame;
};

// Each frame after all handlers: every particle ages by one and moves; one whose age
// reaches its life is removed. A particle of life L is drawn on L - 1 frames.
class ParticleService {
 public:
  explicit ParticleService(Random* random = nullptr) : random_(random) {}
  void setRandom(Random* r) { random_ = r; }

  int createSystem(double depth);  // returns the system number
  int systemCount() const { return int(systems_.size()); }
  double systemDepth(int sys) const;
  int createType();  // returns the type handle (never -4)
  ParticleType& type(int t);
  int typeCount() const { return int(types_.size()); }

  void emit(int sys, double x, double y, int type, int count);
  void update();
  void drawSystem(int sys, Canvas& canvas) const;  // older first
  int liveCount() const;
  int liveCount(int sys) const;
  void clear();

 private:
  struct System {
    double depth;
    std::vector<Particle> live;
  };
  void spawn(System& s, double x, double y, int type);
  double uniform(double a, double b);
  Random* random_;
  std::vector<System> systems_;
  std::vector<ParticleType> types_;
};

}  // namespace rt
