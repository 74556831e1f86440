#pragma once
// The video offer that shortens a running renovation: its badge on the renovation panel,
// the skip panel it opens and that panel's video button, whose reward is
// grantRenovationSkipAd.
#include "shop/adverts/ad_button_parent.h"
#include "shop/time_skips/time_skip_tem.h"

class PrestigeBuildAd : public rt::Instance {
 public:
  static constexpr double homeX = 230, homeY = 1040, homeDepth = -32, homeScale = 1.1;
  void onCreate() override;
  void onTap() override;  // while the renovation panel is Wait
};

class PrestigeAdTem : public TimeSkipAdTem {
 public:
  static constexpr Offer offer{"Watch a video to prestige faster!", -40, -41, SkipAdId::Prestige};
  PrestigeAdTem() : TimeSkipAdTem(offer) {}

 protected:
  void setOpenerState(Focus state) override;
  rt::Instance* makeVideoButton() override;
};

class PrestigeAdButton : public AdButtonParent {
 public:
  PrestigeAdButton();
  void grantReward() override { grantRenovationSkipAd(); }
  // As the build skip's reward, with its analytics event, and the renovation loses the skip.
  void grantRenovationSkipAd();

 protected:
  // Without the panel and its result: the skip while the renovation runs, else nothing
  // taken and a toast.
  std::function<void()> rewardOnceGone() override;
};
