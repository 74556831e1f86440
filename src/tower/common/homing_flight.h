#pragma once
// A picture that bursts out, brakes and homes in on its box, leaving a trail: the money
// coin and the flying gem. Each kind gives its flight as one row and adds its own look,
// burst heading and landing.
#include "runtime/core/instance.h"

class ArtSUK;

class HomingFlight : public rt::Instance {
 public:
  struct Flight {
    double boxX, boxY;                      // where it lands
    double burstMin, burstMax, burstScale;  // the first speed: uniform(min, max) x scale
    double brakeAfterMin, brakeAfterMax;    // frames of burst before the brake
    double burstGain;                       // speed gained a frame while bursting
    double brakeBase, brakeGain;            // speed lost a frame while braking, and its growth
    double homingStart, homingGain;         // speed gained a frame while homing in, and its growth
    int ArtSUK::*trailLayer;                // the particle layer of the trail
  };

  enum Timer { startBraking = 0, trail = 1 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({startBraking, trail});
  enum FlightPhase { burst = 1, brake = 2, homeIn = 3 };

  void onStep() final;
  void onTimer(int slot) final;

  int Phase = burst;
  double Sped = 0;
  double speeding;
  double Dir = 0;
  double DecSpeed = 0;
  double FinalX, FinalY;

 protected:
  explicit HomingFlight(const Flight& f);
  void launch();  // starts the burst; the kind's look is set before
  virtual double burstDirection() = 0;
  virtual void onBrake() {}
  virtual void onHoming() {}  // each frame of the home-in, before it moves
  virtual void arrive() = 0;  // at the box; destroys it

 private:
  const Flight& flight_;
};
