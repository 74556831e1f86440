#include "tower/hud/minute_countdown.h"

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
  // Taken in one go, as minute after minute with borrows would leave it, so a clock that
  // jumped years on a damaged count cannot stall the frame; a count that is not a number
  // has run out.
  const double minutes = seconds >= 60 ? std::floor(seconds / 60) : 0;
  const double left = c.days * 1440 + c.hours * 60 + c.mins - minutes;
  if (!(left > 0)) {
    c.days = c.hours = c.mins = 0;
    return true;
  }
  if (minutes == 0) return false;
  c.days = std::floor(left / 1440);
  const double rest = std::clamp(left - c.days * 1440, 0.0, 1439.0);
  c.hours = std::floor(rest / 60);
  c.mins = rest - c.hours * 60;
  return false;
}

}  // namespace tower
