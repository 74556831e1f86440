/*
 * Counts the starter pack's time down, borrowing from the next larger unit whenever one runs below
 * 0.
 */
#include "journey/starter_pack_countdown.h"

#include "state/controller.h"

namespace {

// One minute off; true when the days run below 0.
bool takeMinute(Controller& c) {
  if (--c.StartPackMins >= 0) return false;
  c.StartPackMins = 59;
  if (--c.StartPackHours >= 0) return false;
  c.StartPackHours = 23;
  return --c.StartPackDays < 0;
}

}  // namespace

bool takeStarterPackSecond(Controller& c) {
  if (--c.StartPackSecs >= 0) return false;
  c.StartPackSecs = 59;
  return takeMinute(c);
}

bool takeStarterPackTimeAway(Controller& c, double seconds) {
  bool done = false;
  double d = seconds;
  // Whole minutes go one by one so that each borrow carries; done stays true once set.
  for (; d >= 60; d -= 60) done = takeMinute(c) || done;
  if (d > 0 && d <= c.StartPackSecs) {
    c.StartPackSecs -= d;
  } else if (d > c.StartPackSecs) {
    done = takeMinute(c) || done;
    // With 10 seconds left and 25 to take, a minute is borrowed and 60 - (25 - 10) = 45 remain.
    c.StartPackSecs = 60 - (d - c.StartPackSecs);
  }
  const bool allGone =
      c.StartPackDays == 0 && c.StartPackHours == 0 && c.StartPackMins == 0 && c.StartPackSecs == 0;
  return done || allGone || c.StartPackDays < 0;
}
