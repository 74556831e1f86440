#pragma once
// How tests and benchmarks steer a kind's timers from outside, as no game code may.
#include "runtime/core/instance.h"

namespace rt {

struct TimerTestAccess {
  static void arm(Instance& in, int slot, int frames) { in.arm(slot, frames); }
  static void arm(Instance& in, int slot, double frames) { in.arm(slot, frames); }
  static void disarm(Instance& in, int slot) { in.disarm(slot); }
};

}  // namespace rt
