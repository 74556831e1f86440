#pragma once
// The video boost of the offline report: three times the earnings for a watched video.
#include "shop/adverts/ad_button_parent.h"

class IdleAdButton : public AdButtonParent {
 public:
  static constexpr double homeX = 235, homeY = 568, homeDepth = -31;
  IdleAdButton();
  void onTimer(int slot) override;
  void grantReward() override;

 protected:
  bool takesTap() override;  // the offline report is Wait
  // Twice the report's earnings into the cash, the report having paid them once.
  std::function<void()> rewardOnceGone() override;

 private:
  // One more toward the combo (not tested here), the video counted and reported.
  static void countIdleVideo();
};
