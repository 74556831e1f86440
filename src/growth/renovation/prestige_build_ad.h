#pragma once
// The renovation's video skip: the advert button on the renovation panel and the panel it
// opens.
#include "shop/ad_button_parent.h"
#include "shop/ad_tem_parent.h"

// Stand-in: the advert work adds the skip panel PrestigeAdTem that a tap opens and the
// skip it grants; until then the button only shows whether a video is ready.
class PrestigeBuildAd : public AdButtonParent {
 public:
  static constexpr double homeX = 230, homeY = 1039, homeDepth = -32;
  PrestigeBuildAd();
  void onCreate() override;
  void grantReward() override {}

 protected:
  bool takesTap() override { return false; }  // Stand-in: a tap opens PrestigeAdTem later
};

// Stand-in: the advert work fills the skip panel; until then nothing opens it.
class PrestigeAdTem : public AdTemParent {};
