#pragma once
// The inferno-offer banner shown inside the marketing panel from marketing rank 2.
#include "runtime/core/instance.h"

// Stand-in: the shop work adds its tap, which grants the inferno pack and ends the offer;
// until then the banner only places and shows itself.
class InfernoOffer_3xAD : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  enum Timer { place = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({place});
  static constexpr double placeX = 497, size = 0.85, backX = 360, backAbove = 115;
};
