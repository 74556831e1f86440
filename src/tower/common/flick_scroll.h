#pragma once
// A flicked list glides on by the finger's last movement: a fifth of the speed a frame,
// losing the same speed each frame, so it runs out against a limit instead of bouncing.
#include <cmath>

namespace tower {

constexpr double flickCalibration = 5, flickReduction = 0.09;

// One frame of a flick (vel 0 at rest): pos moves and vel slows toward 0; a speed at or
// below the reduction stops it where it is.
inline void flickStep(double& pos, double& vel, double calibration = flickCalibration,
                      double reduction = flickReduction) {
  const double power = std::fabs(vel);
  if (power <= reduction) {
    vel = 0;
    return;
  }
  const double sign = vel > 0 ? 1 : -1;
  pos += power / calibration * sign;
  vel -= reduction * sign;
}

}  // namespace tower
