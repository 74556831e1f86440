/*
 * Keeps each kind's countdown as parallel numbers on the state holder and edits them in place
 * through a bundle of references. Adding carries upward, ticking borrows downward, and both ways
 * of losing time end in the same stop, which clears the flag with the numbers. The kind is used as
 * an index unchecked.
 */
#include "inventory/booster_timers.h"

#include <cmath>

#include "state/controller.h"
#include "tower/common/second_countdown.h"

namespace {

struct TimerFields {
  double &on, &days, &hours, &mins, &secs;
};

TimerFields fields(int kind) {
  Controller& c = Co();
  return {c.BoostBadgeOn[kind], c.BoostDays[kind], c.BoostHours[kind], c.BoostMins[kind], c.BoostSecs[kind]};
}

void stop(const TimerFields& t) { t.on = t.days = t.hours = t.mins = t.secs = 0; }

}  // namespace

BoosterTime boosterTime(int kind) {
  const TimerFields t = fields(kind);
  return {t.days, t.hours, t.mins, t.secs};
}

bool boosterRuns(int kind) { return Co().BoostBadgeOn[kind] == 1; }

void addBoosterMinutes(int kind, double minutes) {
  const TimerFields t = fields(kind);
  t.on = 1;
  // Adding 90 to 23:45:10 makes 135 minutes: 2 hours carry, 15 minutes stay, and 25 hours become
  // 1d 1:15:10.
  t.mins += minutes;
  t.hours += std::floor(t.mins / 60);
  t.mins = std::fmod(t.mins, 60);
  t.days += std::floor(t.hours / 24);
  t.hours = std::fmod(t.hours, 24);
}

bool tickBoosterSecond(int kind) {
  const TimerFields t = fields(kind);
  // A unit that falls to -1 wraps and borrows from the next: 0:01:00 becomes 0:00:59. A timer at
  // 0:00:00 still counts as running until the next tick borrows through to the days.
  if (--t.secs >= 0) return false;
  t.secs = 59;
  if (--t.mins >= 0) return false;
  t.mins = 59;
  if (--t.hours >= 0) return false;
  t.hours = 23;
  if (--t.days >= 0) return false;
  stop(t);
  return true;
}

bool takeBoosterSeconds(int kind, double seconds) {
  const TimerFields t = fields(kind);
  if (!tower::takeSecondsAway(tower::DaySecondCountdown{t.days, t.hours, t.mins, t.secs}, seconds))
    return false;
  stop(t);
  return true;
}
