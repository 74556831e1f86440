#pragma once
// Countdowns of days, hours and minutes, counted down one minute at a time with borrows.

namespace tower {

struct MinuteCountdown {
  double& days;
  double& hours;
  double& mins;
};

// Takes one minute off: minutes below 0 borrow an hour, hours below 0 a day. True when
// the days have fallen below 0, the countdown's end.
bool takeMinuteOff(MinuteCountdown c);

// Takes the whole minutes of a span of seconds off (the seconds below a minute are
// dropped). True when it has run out on the way or stands at 0 days 0 hours 0 minutes.
bool takeTimeAway(MinuteCountdown c, double seconds);

}  // namespace tower
