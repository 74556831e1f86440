#pragma once
// The inferno-offer banner shown inside the marketing panel from marketing rank 2, and in
// the panels that pick one offer banner.
#include "presentation/shown_later.h"

// Stand-in: the shop work adds its tap, which grants the inferno pack and ends the offer;
// until then the banner only places and shows itself.
class InfernoOffer_3xAD : public ShownLater {
 public:
  void onCreate() override;
  void onDraw(rt::Draw& d) override;

  static constexpr double placeX = 497, size = 0.85, backX = 360, backAbove = 115;

 private:
  void onShow() override;
};
