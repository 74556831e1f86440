#pragma once
// A look-alike of a floor's upgrade button on an opponent floor: the button with its
// business icon, the level its rank and stars stand for, and the floor's tier plate. It takes
// no input.
#include "runtime/core/instance.h"

class fakeUpgradeButton : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  enum Timer { placeButton = 0, followFloor = 1 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({placeButton, followFloor});

  int idd = 0;  // the floor, set by the creator
  int MiniFloorBack = 0;
  int MiniFloorIcon = 0;
  int MainBusinessIconSpr = -1;
  double BusinessSize = 1.2;

  void styleFakeFloorButton();
};

double opponentFloorLevel(int rank, int stars);
