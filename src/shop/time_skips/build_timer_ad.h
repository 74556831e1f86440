#pragma once
// The video offer that shortens a running construction: the floating badge over the floor
// under construction, the build-skip panel it opens and that panel's video button, whose
// reward is grantBuildSkipAd.
#include "runtime/draw/view.h"
#include "shop/adverts/ad_button_parent.h"
#include "shop/time_skips/time_skip_tem.h"

class BuildTimerAd : public rt::Instance {
 public:
  static constexpr double homeX = 235, firstFloorX = rt::screenMidX, aboveBaseLine = 151, homeDepth = -15;
  static constexpr double topBarBottom = 215;
  void onCreate() override;
  void onStep() override;
  void onTap() override;
  int idd = 0;  // the floor under construction
};

class BuildTimerAdTem : public TimeSkipAdTem {
 public:
  static constexpr Offer offer{"Watch a video to build the floor faster!", -35, -37, SkipAdId::Build};
  BuildTimerAdTem() : TimeSkipAdTem(offer) {}
  int idd = 0;

 protected:
  void setOpenerState(Focus state) override { setMainScreenState(state); }
  rt::Instance* makeVideoButton() override;
};

class builderTimerAdButton : public AdButtonParent {
 public:
  builderTimerAdButton();
  void grantReward() override { grantBuildSkipAd(); }
  // Counted and reported, the skip shown taken and the bonus grown, saved, the panel
  // closed with the reward, then the countdown loses the skip the panel showed.
  void grantBuildSkipAd();

 protected:
  // Without the panel and its result: the skip while the construction runs, else nothing
  // taken and a toast.
  std::function<void()> rewardOnceGone() override;
};
