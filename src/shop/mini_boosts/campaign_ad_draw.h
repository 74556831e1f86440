#pragma once
// The running premium campaign's countdown in the timer stack at the top left.
#include "shop/mini_boosts/mini_boost_parent.h"

class CampaignAdDraw : public miniBoostParent {
 public:
  void onCreate() override;  // takes the picture of the campaign kind running
  void onDraw(rt::Draw& d) override;

  static constexpr double kindScale = 0.25;
  static constexpr double kindDx = -12, timeDx = 46, textDy = -11;
  int miniAdIcon = rt::noSprite;
};
