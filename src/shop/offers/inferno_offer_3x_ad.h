#pragma once
// The inferno-offer banner shown inside the marketing panel from marketing rank 2, and in
// the panels that pick one offer banner. A tap buys the inferno pack while a host waits;
// the pack's grant ends the offer and takes every inferno banner away.
#include "presentation/shown_later.h"
#include "runtime/draw/view.h"

class InfernoOffer_3xAD : public ShownLater {
 public:
  void onCreate() override;
  void onDraw(rt::Draw& d) override;
  void onTap() override;

  static constexpr double placeX = 497, size = 0.85, backX = rt::screenMidX, backAbove = 115;

 private:
  void onShow() override;
};
