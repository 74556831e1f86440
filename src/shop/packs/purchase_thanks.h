#pragma once
// The thanks popup of a delivered pack: it drops in hidden, shows the tag of the purchase
// bonus two frames later, and slides out by itself 110 frames after that. It has no close
// button and never takes the focus of the screen under it.
#include <string>

#include "presentation/tem_parent.h"

class PurchaseThanks : public temParent {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  enum Timer { showTag = 0, slideOut = 1 };
  static constexpr rt::TimerSlots timers = temParent::timers.with({showTag, slideOut});
  static constexpr double restY = 600, popupDepth = -56, tagBelow = 55, tagScale = 1.15;
  static constexpr int showFrames = 2, shownFrames = 110;

  std::string RewardID = "x50";  // the creator may set the tag of another bonus

 private:
  int tagPicture_ = -1;
};
