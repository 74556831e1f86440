#pragma once
// Countdowns of hours, minutes and seconds (and of days above them) that time away is
// taken off in one go.

namespace tower {

struct SecondCountdown {
  double& hours;
  double& mins;
  double& secs;
};

struct DaySecondCountdown {
  double& days;
  double& hours;
  double& mins;
  double& secs;
};

// Takes a span of seconds off: whole minutes first with an hour (and a day) borrowed when
// the minutes fall below 0, then the seconds left over with a minute borrowed. True when
// the countdown has run out or stands at 0:00:00; it is then left at 0:00:00. Only whole
// seconds count, and a broken span takes nothing.
bool takeSecondsAway(SecondCountdown c, double seconds);
bool takeSecondsAway(DaySecondCountdown c, double seconds);

}  // namespace tower
