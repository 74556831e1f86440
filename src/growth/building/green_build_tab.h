#pragma once
// The build tab on the slot above the highest open floor: it shows the next floor's price
// and opens the build window; once the floor is built it turns yellow and a tap opens it.
// Under construction it shows nothing (the countdown draws over the slot).
#include <string>

#include "runtime/core/instance.h"
#include "runtime/draw/view.h"

class greenBuildTab : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;
  void onTap() override;
  void onDraw(rt::Draw& d) override;
  void onDestroy() override;

  enum Timer { affordability = 0, setup = 1 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({affordability, setup});
  // The tab stands in the middle of its empty slot: at the slot's top edge it would cover the
  // roof's sign, and with two floors it would rest under the top bar where taps are ignored.
  static constexpr double homeX = rt::screenMidX, homeDepth = -25, aboveBaseLine = 105;
  static constexpr double topBarBottom = 250;
  static constexpr int affordabilityEvery = 180, setupFrames = 2;

  int idd = 0;  // the floor slot, set by the creator
  std::string rewardText;
  int canBuy = 0;
  int SmallIconSpr = -1;
  rt::InstanceId TutorialArrowHold = rt::noInstance;

  void refreshFloorPriceText();
  void openBuiltFloor();
  void unlockByFloorCount();
  // Runs the setup again 2 frames from now, as every tab does after a floor opens.
  void repeatSetup() { arm(setup, setupFrames); }

 private:
  void refreshAffordability();
  void setUpSlot();
  void removeArrow();
  bool placed_ = false;
};
