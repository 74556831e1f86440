#pragma once
// The booster kiosk on the tower's roof.
#include "runtime/core/instance.h"

// Stand-in: the boosters work adds the booster timers, their catch-up for time away and
// recomputes the booster income factor (the state holder's MultiBadge, 1 while no booster
// runs); until then the kiosk only stands on the tower and no booster has time to lose.
class boostingBooth : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override;
  // Its feet on the roof's top edge (the roof is drawn 192 below the roof line), at the left.
  static constexpr double roofX = 130, standsAtRoof = 100;
  double TotalSecsGone = 0;  // the whole time away, handed over by the offline report
  void catchUpBoosters() { TotalSecsGone = 0; }
};
