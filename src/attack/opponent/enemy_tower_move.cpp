/*
 * Turns drag and flick gestures into a scroll position. A drag start stores the gap between tower
 * and finger, each move applies it, and the release leaves a velocity that onStep spends before
 * clamping y and publishing it as massY. Input and flick act only while the battle waits.
 */
#include "attack/opponent/enemy_tower_move.h"

#include "attack/battle/enemy_vegas.h"
#include "runtime/core/world.h"
#include "tower/common/flick_scroll.h"
#include "tower/play/tower_geometry.h"

void EnemyTowerMove::onCreate() {
  flickVelY = 0;
  drag_offsetY = 0;
  flick_power_calibration = 5;
  flick_power_reduction_each_step = 0.09;
}

// The battle's focus decides, as the play screen's does for its tower.
bool EnemyTowerMove::battleWaits() {
  const EnemyVegas* b = rt::world().first<EnemyVegas>();
  return b && b->State == Focus::Wait;
}

void EnemyTowerMove::onStep() {
  if (flickVelY != 0 && battleWaits())
    tower::flickStep(y, flickVelY, flick_power_calibration, flick_power_reduction_each_step);
  // Drag moves write y without limits, so the clamp must come before massY is set.
  if (y < ylimitS) y = ylimitS;
  if (y > ylimit) y = ylimit;
  massY = y;
}

void EnemyTowerMove::onDragStart(const rt::Gesture& g) {
  if (battleWaits()) drag_offsetY = y - g.posY;
}

void EnemyTowerMove::onDragMove(const rt::Gesture& g) {
  if (battleWaits()) y = g.posY + drag_offsetY;
}

void EnemyTowerMove::onDragEnd(const rt::Gesture& g) {
  if (battleWaits()) flickVelY = g.diffY;
}

void EnemyTowerMove::onGlobalHold() {
  if (battleWaits()) flickVelY = 0;
}
