// The play screen's TowerMove role: the tower follows the finger, flicks and glides.
#include <algorithm>

#include "tower/common/flick_scroll.h"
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

// While a panel owns the screen a flick keeps its speed and moves nothing.
void Vegas::stepTowerMove() {
  if (flickVelY != 0 && State == Focus::Wait)
    tower::flickStep(y, flickVelY, flick_power_calibration, flick_power_reduction_each_step);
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
