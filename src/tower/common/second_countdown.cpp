#include "tower/common/second_countdown.h"

#include <cmath>

namespace tower {

namespace {

double wholeSpan(double seconds) { return std::isfinite(seconds) && seconds > 0 ? std::floor(seconds) : 0; }

}  // namespace

// Taking minute by minute and then the rest, with borrows, is the same as taking the span
// off the total; counted in one go a clock that jumped years cannot stall the frame.
bool takeSecondsAway(SecondCountdown c, double seconds) {
  const double left = c.hours * 3600 + c.mins * 60 + c.secs - wholeSpan(seconds);
  if (!(left > 0)) {
    c.hours = c.mins = c.secs = 0;
    return true;
  }
  c.hours = std::floor(left / 3600);
  c.mins = std::floor((left - c.hours * 3600) / 60);
  c.secs = left - c.hours * 3600 - c.mins * 60;
  return false;
}

bool takeSecondsAway(DaySecondCountdown c, double seconds) {
  double hours = c.days * 24 + c.hours;
  if (takeSecondsAway(SecondCountdown{hours, c.mins, c.secs}, seconds)) {
    c.days = c.hours = 0;
    return true;
  }
  c.days = std::floor(hours / 24);
  c.hours = hours - c.days * 24;
  return false;
}

}  // namespace tower
