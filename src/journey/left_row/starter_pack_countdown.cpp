/*
 * Takes the starter pack's time down in Controller, by one second or by a whole absence.
 */
#include "journey/left_row/starter_pack_countdown.h"

#include "state/controller.h"
#include "tower/common/second_countdown.h"

namespace {

// One minute off; true when the days run below 0.
bool takeMinute(Controller& c) {
  if (--c.StartPackMins >= 0) return false;
  c.StartPackMins = 59;
  if (--c.StartPackHours >= 0) return false;
  c.StartPackHours = 23;
  // From 1d 0h 0m one minute off leaves 0d 23h 59m and gives false; from 0d 0h 0m the days reach
  // -1 and it gives true.
  return --c.StartPackDays < 0;
}

}  // namespace

bool takeStarterPackSecond(Controller& c) {
  if (--c.StartPackSecs >= 0) return false;
  c.StartPackSecs = 59;
  return takeMinute(c);
}

bool takeStarterPackTimeAway(Controller& c, double seconds) {
  return tower::takeSecondsAway(
      tower::DaySecondCountdown{c.StartPackDays, c.StartPackHours, c.StartPackMins, c.StartPackSecs},
      seconds);
}
