#pragma once
// The showcase of a floor's first tier-up, once per player: it covers the screen and holds
// the floor upgrade panel until the player taps anywhere.
#include "runtime/core/instance.h"

class EarlyRanksShowcase : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onGlobalTap() override;
  void onStep() override { ++shownFrames_; }
  // What the showcase announces, over its picture: the silver badge, the climb from the
  // bronze to the silver plate, and the income factor that tier brings.
  void onDraw(rt::Draw& d) override;

  enum Timer { stampPicture = 0, allowClosing = 1 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({stampPicture, allowClosing});
  int CanDestroy = 0;  // 1 from 90 frames after it appeared

 private:
  int shownFrames_ = 0;
};
