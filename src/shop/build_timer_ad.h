#pragma once
// The video offer that shortens a running construction: the floating badge over the floor
// under construction, the build-skip panel it opens and that panel's video button, whose
// reward is grantBuildSkipAd.
#include "shop/ad_button_parent.h"
#include "shop/ad_tem_parent.h"

class BuildTimerAd : public rt::Instance {
 public:
  static constexpr double homeX = 235, firstFloorX = 360, aboveBaseLine = 151, homeDepth = -15;
  static constexpr double topBarBottom = 215;
  void onCreate() override;
  void onStep() override;
  void onTap() override;
  int idd = 0;  // the floor under construction
};

// Stand-in: the adverts work adds the panel's art with the skip it shows, the skip level
// and the three-advert bar, and the skip result it opens after a reward; until then it
// offers the video and hands the play screen back when it has gone.
class BuildTimerAdTem : public AdTemParent {
 public:
  static constexpr double closeDx = 230, closeDy = -170, videoDy = 110;
  void onCreate() override;
  void onDraw(rt::Draw& d) override;
  void closePanel() override;
  void onPanelLanded() override;
  void onPanelGone() override;

  int idd = 0;
  int RewardReceived = 0;  // 1 once the video's reward came
  rt::InstanceId myVideoButton = rt::noInstance;
};

class BuildTimerAdButton : public AdButtonParent {
 public:
  BuildTimerAdButton();
  void grantReward() override { grantBuildSkipAd(); }
  // The reward: counters and reports, the skip bonus grows a minute, saved, the panel
  // closed with the reward marked, then the countdown loses the skip with the new bonus.
  void grantBuildSkipAd();

 protected:
  bool takesTap() override;  // its panel is Wait
};
