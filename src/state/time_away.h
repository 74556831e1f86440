#pragma once
// The seconds of an absence as the countdowns are handed them: whole seconds, none for a
// clock set back or a broken count, and at most ten years, so a damaged or far-off
// last-visit stamp ends every countdown and counts no further.
#include <cmath>

inline constexpr double timeAwayCeiling = 10 * 365.25 * 86400;

inline double heldTimeAway(double seconds) {
  if (!(seconds > 0)) return 0;  // also not a number
  return seconds < timeAwayCeiling ? std::floor(seconds) : timeAwayCeiling;
}
