#pragma once
// The small timer icons stacked at the top left of the play screen, one slot each, under
// the coin counter; the slots sit lower while the renovation button shows there.
#include "runtime/core/instance.h"

class miniBoostParent : public rt::Instance {
 public:
  static constexpr int slots = 3;
  static constexpr double slotX = 100, firstSlotY = 138, slotGap = 44, belowRenovation = 90;
  static constexpr double iconDepth = -27;
  static constexpr int placeFrames = 2;

  void onCreate() override;  // hidden until it takes its slot
  void onTimer(int slot) override;
  void onDestroy() override;  // closeBoostStackGap

  enum Timer { takeSlot = 11 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({takeSlot});

  // Moves the icon to its slot; a slot past the stack keeps the icon where it is.
  void placeInBoostStack();

  int idd = 0;  // the slot, 1..; 0 until placed
};
