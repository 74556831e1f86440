#pragma once
// The trailing part of a battle bar, which shows what was just lost: every step it drains
// toward the bar's value a little faster, and once there it rests on the value.

inline constexpr double trailingRestSpeed = 0.75;
inline constexpr int trailingStepFrames = 2;

// One step of the drain; true while the trailing part is still above the value.
inline bool drainTrailing(double& trailing, double& speed, double value) {
  if (trailing > value) {
    trailing -= speed;
    speed += 0.05;
    return true;
  }
  trailing = value;
  speed = trailingRestSpeed;
  return false;
}
