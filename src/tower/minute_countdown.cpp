#include "tower/minute_countdown.h"

#include <algorithm>
#include <cmath>

namespace tower {

bool takeMinuteOff(MinuteCountdown c) {
  c.mins -= 1;
  if (c.mins >= 0) return false;
  c.mins = 59;
  c.hours -= 1;
  if (c.hours >= 0) return false;
  c.hours = 23;
  c.days -= 1;
  return c.days < 0;
}

bool takeTimeAway(MinuteCountdown c, double seconds) {
  // A clock that jumped gives a huge or broken span: past the countdown's own length the
  // minutes change nothing, so the loop never runs longer than the countdown is long.
  const double left = std::max(0.0, c.days * 1440 + c.hours * 60 + c.mins) + 1;
  const double minutes = seconds >= 60 ? std::min(std::floor(seconds / 60), left) : 0;
  for (double i = 0; i < minutes; ++i)
    if (takeMinuteOff(c)) return true;
  return c.days == 0 && c.hours == 0 && c.mins == 0;
}

}  // namespace tower
