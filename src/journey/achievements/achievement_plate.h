#pragma once
// One achievement on the panel's page: its picture, its two lines with the current target,
// its level and progress bar, and the claim button, live once the kind has reached its
// target. A tap on a live button claims the kind for a medal and a gem.
#include <string>

#include "runtime/core/instance.h"

class AchievementPlate : public rt::Instance {
 public:
  static constexpr double plateX = 585, plateDepth = -32;  // the claim button, inside the plate
  static constexpr int setUpFrames = 2, showFrames = 5, refreshFrames = 60;
  enum Timer { setUp = 0, refreshClaim = 1, show = 2 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({setUp, refreshClaim, show});

  void onCreate() override;
  void onStep() override;  // the plate picture, stamped every frame while shown
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void onTap() override;

  void setPlateTexts();
  void refreshClaimButton();

  int idd = 0;      // the kind shown, written by the panel at once
  int placeId = 0;  // its row on the page, 1..4
  int Unlocked = 0;
  std::string Text1, Text2;
  int icon = -1;
  double textDrop = 0;

 private:
  void claim();
};
