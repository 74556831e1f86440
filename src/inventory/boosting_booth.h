#pragma once
// The booster kiosk on the tower's roof, owner of every booster timer: it counts the running
// boosters down once a second, ends them, sums their factors into MultiBadge, takes the time
// away off them, and writes the booster part of the save file. It wears a lock until the
// inventory is unlocked; its overlay shows the running boosters above it.
#include "runtime/core/instance.h"

class boostingBooth : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override;
  void onDraw(rt::Draw& d) override;
  void onTimer(int slot) override;

  enum Timer { tick = 0, pulse = 1 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({tick, pulse});
  static constexpr double homeDepth = -6;
  static constexpr int tickFrames = 60;

  // The strongest running kind, its pictures, MultiBadge and the kind that ends first; while
  // a booster runs the next second is taken 1 frame later and the circle pulses 30 later.
  void recomputeBoosters();
  // Takes TotalSecsGone off every timer, handed over by the offline report.
  void catchUpBoosters();
  // ExtraX and ExtraY for the hotel's tower skin.
  void placeBoothForSkin();

  bool hasBadge() const { return BadgeSpr != rt::noSprite; }

  static constexpr int SaveSafeStart = 20;  // ticks between the booth saves
  int SaveSafe = SaveSafeStart;
  double TotalSecsGone = 0;  // the whole time away, handed over by the offline report
  double ExtraX = 0, ExtraY = 0;
  int BadgeSpr = rt::noSprite;   // the badge of MainBadgeDraw while a booster runs
  int CircleSpr = rt::noSprite;  // its pulse circle, kept once no booster runs
  double ciSize = 0, ciAlpha = 0.55;

 private:
  void tickBoosters();
  void pulseBoothCircle();
};
