#pragma once
// The scene's one screen shaker: an impulse moves the whole view by a random offset for a
// few frames, with a decay that grows every frame.
#include "runtime/core/instance.h"

class harlemShake : public rt::Instance {
 public:
  void onStep() override;  // stepScreenShake

  static constexpr double maxShake = 37;
  double Shake = 0;      // amplitude in points
  double ShakeSped = 0;  // the growing decay
};

// Adds k to the shaker's amplitude; a scene without a shaker does not shake.
void addScreenShake(double k);
