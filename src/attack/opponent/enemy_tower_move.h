#pragma once
// The opponent hotel's scroller: the tower follows the finger and flicks, clamped to its
// limits; its y is the scene's scroll offset, published as massY every frame.
#include "runtime/core/instance.h"

class EnemyTowerMove : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override;
  void onDragStart(const rt::Gesture& g) override;
  void onDragMove(const rt::Gesture& g) override;
  void onDragEnd(const rt::Gesture& g) override;
  void onGlobalHold() override;

  double flickVelY = 0;  // positive toward the bottom
  double drag_offsetY = 0;
  double ylimitS = -197, ylimit = 0;
  double flick_power_calibration = 5;
  double flick_power_reduction_each_step = 0.09;

 protected:
  static bool battleWaits();
};
