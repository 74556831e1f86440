#pragma once
// What the floor panel's money buttons (level, serve speed, seats) share: the fade-in, the
// 15-frame enable delay, the shown price, the press effect and hold-to-repeat.
#include <string>

#include "runtime/core/instance.h"

class UpgradeTem;

// Hold-to-repeat: the hold power builds while the finger stays down; once it reaches 1 the
// first repeat comes 5 frames later and each repeat comes a quarter frame sooner, down to
// the button's fastest interval. Fractions of a frame carry over to the next interval.
struct HoldRepeat {
  double HoldPower = 0;
  int Holding = 0;
  double HoldSpeed = 5;
  double carry = 0;

  static constexpr double powerStep = 0.052, powerTop = 1.05, firstDelay = 5;
  // One frame of holding; true when the hold has just started (arm the first repeat).
  bool build(bool canPress);
  // Frames to the next repeat after one that bought; shortens the interval.
  int nextDelay(double fastest);
  // The finger left: true when a hold had been running.
  bool end();
};

class PanelMoneyButton : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;  // children pass the shared slots on

  enum SharedTimer { enablePress = 9, regrow = 10, regrowStep = 11 };

  int canPress = 0;
  int canBuy = 0;
  double myPrice = 0, myPriceMonada = 0;
  std::string rewardText;

 protected:
  // Press effect (operation 3): shrink and regrow, glow, flashes, shine and now and then an
  // arrow; arrowOdds is the n of roundedRandom(n) == 0, or 0 for none.
  void pressEffect(double arrowOdds);
  void burstMoney(int count);  // cash and coins burst from the button
  UpgradeTem* panel() const;
  bool panelWaits() const;
  int floor() const;
};
