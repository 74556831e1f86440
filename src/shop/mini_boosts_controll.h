#pragma once
// The timer object of the play screen: the advert income multiplier's minute tick, and
// the mini boosters.
#include "runtime/core/instance.h"

// Stand-in: no mini booster is ever started, so its factors stay at 1 and it has nothing
// to count; the mini-booster work adds its timer icons and the queue that
// applyMiniBoostQueue (armed at the end of every chest) starts, which holds nothing yet.
class miniBoostsControll : public rt::Instance {
 public:
  void onTimer(int slot) override;

  // tickAdMultiplier: armed a second ahead by every multiplier step and at the start of
  // play while the multiplier runs; then once a minute until it ends.
  enum Timer { applyMiniBoostQueue = 0, tickAdMultiplier = 10 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({applyMiniBoostQueue, tickAdMultiplier});
  static constexpr int minuteFrames = 3600;

 private:
  // A minute off the multiplier's time; past 0:00 the multiplier is off again.
  void takeAdMultiplierMinute();
};
