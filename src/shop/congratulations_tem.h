#pragma once
// The combo-bonus popup of every third counted video: a free Treasure chest.
#include "runtime/core/instance.h"

// Stand-in: the adverts work adds its pop-in and the button the player taps; until then it
// takes the focus as the popup does, counts its gems toward the achievements and opens its
// chest two frames later, as the button does.
class congratulationsTem : public rt::Instance {
 public:
  enum Timer { openComboBonusChest = 1 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({openComboBonusChest});
  static constexpr int openFrames = 2;
  static constexpr double comboBonusAdGems = 30;
  void onCreate() override;
  void onTimer(int slot) override;
  void countComboBonusGems();
};
