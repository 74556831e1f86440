#pragma once
// One coin bubble of a gold card: it pops up where it is made, spins, and flies ever faster
// to the money counter of the top bar, shrinking as it nears it.
#include "runtime/core/instance.h"

class CardCoinFX : public rt::Instance {
 public:
  // Over the card panel's backdrop but under the card, whose captions stay readable as
  // the bubbles pass.
  static constexpr double bubbleDepth = -45.5;
  static constexpr double targetX = 300, targetY = 50;

  enum Timer { styleCoinBubble = 0, popCoinBubble = 1, spinCoinBubble = 2, flyCoinBubble = 3 };
  static constexpr rt::TimerSlots timers =
      rt::Instance::timers.with({styleCoinBubble, popCoinBubble, spinCoinBubble, flyCoinBubble});
  enum GrowPhase { grow = 1, shrink = 2, regrow = 3, shrinkAgain = 4, settle = 5, popped = 6 };

  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  double BottleSize = 0;
  int BottleGrowPhase = grow;
  double Sped = 0, SpeedingInc = 0;
  double SpinningInc = 0;
  int turnDir = 0;  // 0 anticlockwise, 1 clockwise

 private:
  void stepPop();
  void stepFlight();
  void landCoinBubble();
};
