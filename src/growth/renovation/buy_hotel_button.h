#pragma once
// The renovation panel's purchase button: it sells the next renovation for its cash price
// once enough achievements are claimed, and starts its countdown.
#include <string>

#include "runtime/core/instance.h"
#include "runtime/draw/view.h"

class buyHotelButton : public rt::Instance {
 public:
  static constexpr double homeX = rt::screenMidX, homeY = 1043, homeDepth = -35;
  static constexpr int enableFrames = 5, affordabilityEvery = 15;
  static constexpr double priceGrowth = 49720;
  enum Timer { refreshAffordability = 0, enable = 1 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({refreshAffordability, enable});
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void onTap() override;

  void refreshRenovationAffordability();  // canBuy and the picture, by the cash
  void computeRenovationDuration();       // the length on sale, into DrawHours..DrawSecs
  void startRenovationTimer();            // the countdown set to that length and started
  // The purchase without the panel's tests (the developer switch uses it too).
  void buyRenovation();

  double DrawHours = 0, DrawMins = 0, DrawSecs = 0;  // the length on sale
  int canBuy = 0, canPress = 0;
  std::string rewardText;  // the price
};
