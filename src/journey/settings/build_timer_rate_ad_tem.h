#pragma once
// The rate prompt, offered once when the third floor above the ground opens. Either answer
// closes it with the same gift; rating also opens the game's store page. It has no close
// button: only the two answers end it.
#include "presentation/tem_parent.h"

class BuildTimerRateAdTem : public temParent {
 public:
  static constexpr double restY = 550, homeDepth = -35;
  static constexpr int handBackFrames = 15;
  static constexpr int giftShots = 15;
  void onCreate() override;
  void onDraw(rt::Draw& d) override;
  // Once: removes the answers, gives the gift and starts the slide-out.
  void closePanel() override;
  void onPanelLanded() override;
  void onPanelGone() override;

 private:
  rt::InstanceId rate_ = rt::noInstance, decline_ = rt::noInstance;
};

// The answers; they take taps whatever the focus says.
class builderTimerRateAdButton : public rt::Instance {
 public:
  static constexpr double homeX = 465, homeY = 827, homeDepth = -37;
  void onCreate() override;
  void onTap() override;
};

class NoLoveButton : public rt::Instance {
 public:
  static constexpr double homeX = 185, homeY = 827, homeDepth = -37;
  void onCreate() override;
  void onTap() override;
};
