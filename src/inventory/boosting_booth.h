#pragma once
// The booster kiosk on the tower's ground floor.
#include "runtime/core/instance.h"

// Stand-in: the boosters work adds the booster timers, their catch-up for time away and
// recomputes the booster income factor (the state holder's MultiBadge, 1 while no booster
// runs); until then the kiosk only stands on the tower and no booster has time to lose.
class boostingBooth : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override;
  double TotalSecsGone = 0;  // the whole time away, handed over by the offline report
  void catchUpBoosters() { TotalSecsGone = 0; }
};
