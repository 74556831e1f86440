#pragma once
// The build window: the next floor's price, the count of open floors and the construction
// time, with the pay button that starts the construction.
#include <string>

#include "growth/building/floor_build_state.h"
#include "presentation/tem_parent.h"
#include "runtime/draw/view.h"

class buildWindow : public temParent {
 public:
  static constexpr double windowY = 550, windowDepth = -35;
  static constexpr double closeDx = 272, closeDy = -191, closeSize = 1.1;
  static constexpr int handBackFrames = 15;

  void onCreate() override;
  void onDraw(rt::Draw& d) override;
  void closePanel() override;
  void onPanelLanded() override;
  void onPanelGone() override;

  int idd = 0;  // the slot to build
  std::string rewardText;
  double DrawHours = 0, DrawMins = 0, DrawSecs = 0;
  rt::InstanceId myBuildButton = rt::noInstance;

  ConstructionTime constructionTime() const { return {DrawHours, DrawMins, DrawSecs}; }
};

// The pay button inside the build window.
class BuildButton : public rt::Instance {
 public:
  static constexpr double homeX = rt::screenMidX, homeY = 706, homeDepth = -45;
  enum Timer { checkSlot = 0, affordability = 1 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({checkSlot, affordability});
  static constexpr int checkFrames = 2, firstAffordability = 5, affordabilityEvery = 15;
  static constexpr int burstCoins = 8;

  void onCreate() override;
  void onTimer(int slot) override;
  void onTap() override;

  int idd = 0;
  rt::InstanceId window = rt::noInstance;
  int ViableFloor = 0;
  int canBuy = 0;

 private:
  void refreshAffordability();
  void buyFloor(buildWindow& w);
};
