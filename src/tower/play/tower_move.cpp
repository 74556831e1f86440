// The play screen's TowerMove role: the tower follows the finger, flicks and glides.
#include <algorithm>
#include <cmath>

#include "tower/play/tower_geometry.h"
#include "tower/play/vegas.h"

namespace {
constexpr double glideStep = 251;
}

void Vegas::createTowerMove() {
  flickVelY = 0;
  drag_offsetY = 0;
  ylimitS = -100;
  ylimit = 0;
  flick_power_calibration = 5;
  flick_power_reduction_each_step = 0.09;
  ToFollow = 0;
  ToFollowY = 0;
  StoredY = y;
}

void Vegas::onDragStart(const rt::Gesture& g) {
  if (State == Focus::Wait) drag_offsetY = y - g.posY;
}

void Vegas::onDragMove(const rt::Gesture& g) {
  if (State == Focus::Wait) y = g.posY + drag_offsetY;
}

void Vegas::onDragEnd(const rt::Gesture& g) {
  if (State == Focus::Wait) flickVelY = g.diffY;
}

void Vegas::onGlobalHold() {
  if (State == Focus::Wait) flickVelY = 0;
}

// A flick loses the same speed each step, so it runs out against a limit instead of
// bouncing; while a panel owns the screen it keeps its speed and moves nothing.
void Vegas::stepTowerMove() {
  if (flickVelY != 0 && State == Focus::Wait) {
    const double power = std::fabs(flickVelY);
    const double sign = flickVelY > 0 ? 1 : -1;
    if (power > flick_power_reduction_each_step) {
      y += power / flick_power_calibration * sign;
      flickVelY -= flick_power_reduction_each_step * sign;
    } else {
      flickVelY = 0;
    }
  }
  if (ToFollow == 0) {
    if (y < ylimitS) y = ylimitS;
    if (y >= ylimit) y = ylimit;
    massY = y;
  }
}

// The glides move 251 points a frame and stop on their target rather than one step past it.
void Vegas::glideToFloor() {
  y = std::max(y - glideStep, ToFollowY);
  massY = y;
  if (y > ToFollowY) arm(scrollTowerToFloor, 1);
}

void Vegas::glideBack() {
  y = std::min(y + glideStep, StoredY);
  massY = y;
  if (y < StoredY)
    arm(scrollTowerBack, 1);
  else
    ToFollow = 0;
}
