/*
 * Carries one picture through three phases. launch() draws a random burst speed and heading, the
 * startBraking timer ends the burst, and a speed braked below 0 starts the homing, which ends in
 * arrive(). The trail timer arms itself again throughout. The flight row is held by reference, so
 * it must outlive the object.
 */
#include "tower/common/homing_flight.h"

#include <algorithm>
#include <cmath>

#include "presentation/art_suk.h"
#include "tower/common/chance.h"

namespace {
constexpr double arrivalDistance = 15;
constexpr double homingMin = 4, homingMax = 6;
constexpr int trailEvery = 3;
}  // namespace

HomingFlight::HomingFlight(const Flight& f)
    : speeding(f.homingStart), FinalX(f.boxX), FinalY(f.boxY), flight_(f) {}

void HomingFlight::launch() {
  Phase = burst;
  Sped = tower::uniform(flight_.burstMin, flight_.burstMax) * flight_.burstScale;
  Dir = burstDirection();
  arm(startBraking, tower::framesBetween(flight_.brakeAfterMin, flight_.brakeAfterMax));
  arm(trail, 1);
}

void HomingFlight::onTimer(int slot) {
  if (slot == startBraking) {
    Phase = brake;
    onBrake();
  } else if (slot == trail) {
    emitParticles(Art().*flight_.trailLayer, x, y, Art().MainCashTrashP);
    arm(trail, trailEvery);
  }
}

void HomingFlight::onStep() {
  switch (Phase) {
    case burst:
      Sped += flight_.burstGain;
      speed = Sped;
      direction = Dir;
      break;
    case brake:
      DecSpeed += flight_.brakeGain;
      // The loss itself grows: with brakeBase 1 and brakeGain 0.5 the speed falls by 1.5, then 2,
      // then 2.5.
      Sped -= flight_.brakeBase + DecSpeed;
      if (Sped < 0) {
        Sped = tower::uniform(homingMin, homingMax);
        Phase = homeIn;
      }
      speed = Sped;
      direction = Dir;
      break;
    case homeIn: {
      onHoming();
      speeding += flight_.homingGain;
      Sped += speeding;
      if (distanceToPoint(FinalX, FinalY) < arrivalDistance) {
        arrive();
        // Leaves at once, so that no motion is set on an object arrive() has destroyed.
        return;
      }
      // Never past the box: a fast flight would swing around it instead of landing.
      const double left = std::hypot(FinalX - x, FinalY - y);
      motionToward(FinalX, FinalY, std::min(Sped, left));
      break;
    }
  }
}
