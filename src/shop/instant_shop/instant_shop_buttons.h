#pragma once
// The offers of the instant gem shop: the four gem-pack cards and the fire-sale banner.
// Each places itself two frames after it is made and, tapped while the shop takes taps,
// buys its pack.
#include "presentation/shown_later.h"
#include "runtime/draw/view.h"
#include "tower/common/press_bump.h"

class instantShopGemButton : public ShownLater {
 public:
  void onCreate() override;
  void onStep() override;  // stamps the card's back above the button
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  static constexpr int packs = 4;
  static constexpr double buttonDepth = -55;
  static constexpr double leftX = 186, rightX = 534, topY = 540, bottomY = 920, belowFireSale = 105;
  static constexpr double backAbove = 85;

  int idd = 1;  // the gem pack, 1..4

 private:
  void onShow() override;  // its place in the 2 x 2 grid
  tower::PressBump bump_;
};

class FireGemSale : public ShownLater {
 public:
  void onCreate() override;
  void onStep() override { bump_.step(); }
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  static constexpr double placeX = rt::screenMidX, placeY = 269;

 private:
  void onShow() override;
  tower::PressBump bump_;
};
