#pragma once
// The combo-bonus popup of every third counted video: a free Treasure chest. It pops in,
// then shows the one button that opens the chest; with no close button the bonus is
// always taken.
#include "runtime/core/instance.h"
#include "runtime/draw/view.h"

class congratulationsTem : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void showComboBonusButton();
  void countComboBonusGems();

  enum Timer { openComboBonusChest = 1, popIn = 2 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({openComboBonusChest, popIn});
  void openComboBonusChestIn(int frames) { arm(openComboBonusChest, frames); }
  static constexpr double placeX = rt::screenMidX, placeY = 610, popupDepth = -40;
  static constexpr double temSpeed = 0.87, comboBonusAdGems = 30;
  static constexpr const char* comboBonusReason = "You watched 3 videos!";
  static constexpr const char* comboBonusGain = "FREE TREASURE CHEST";
  static constexpr int popInEvery = 2, popInFrom = 2;
  enum PopPhase { growing = 1, shrinking = 2, settling = 3, shown = 4 };

  double TemSize = 0, TemAlpha = 0;
  int TemAnimationPhase = growing;

 private:
  void stepPopIn();
  int chestRuns_ = 0;  // the chest starts at the second run of its timer
};

// The popup's only button: one tap, with no focus test, starts its chest two frames later.
class bonusAdButton : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override;
  void onTap() override;
  static constexpr double placeX = 365, placeY = 745, buttonDepth = -41;
  static constexpr int openFrames = 2;
};
