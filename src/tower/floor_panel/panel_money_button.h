#pragma once
// What the money buttons share (the floor panel's level, serve-speed and seat buttons, the
// marketing panel's brand-level button): the 15-frame enable delay, the affordability test
// and picture, the purchase when the finger is lifted, hold-to-repeat, the press effect and
// the save after buying. Each button gives its price, its purchase and its place.
#include <string>

#include "runtime/core/instance.h"
#include "state/tiered_amount.h"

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

// Where the money buttons differ only in a number.
struct MoneyButtonRules {
  int buySprite, lockedSprite;  // the picture while the price is affordable, and while not
  double depth;
  int affordEvery;       // frames between affordability tests; the first comes 5 frames in
  double fastestRepeat;  // the shortest hold-repeat interval; 0: holding repeats nothing
  int tapBurst;          // cash and coins bursting from the button after a tap bought
  bool refreshesIncome;  // a purchase changes the income per minute
  bool appears;          // hidden and fading in, placed 2 frames in; else placed at once
};

class PanelMoneyButton : public rt::Instance {
 public:
  explicit PanelMoneyButton(const MoneyButtonRules& rules) : rules_(rules) {}

  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;  // a child with timers of its own passes the others on
  void onTapRelease() override;
  void onPressHold() override;
  void onGlobalRelease() override;
  void onDestroy() override;  // takes the tutorial pointer with it

  enum SharedTimer { place = 0, affordability = 1, holdRepeat = 2, enablePress = 10, regrow = 11 };
  // Slots 3..9 are free for a child's own timers.
  static constexpr rt::TimerSlots timers =
      rt::Instance::timers.with({place, affordability, holdRepeat, enablePress, regrow});

  // myPrice from the stored price, then the price texts.
  void reloadPrice();
  // canBuy from the price, then the normal or the locked picture unless maxed.
  void testAffordability();

  // What the button buys, named over its price inside the button.
  static constexpr double captionAbove = 34;

  int canPress = 0;
  int canBuy = 0;
  int Maxed = 0;  // 1 keeps the maxed picture
  double myPrice = 0, myPriceMonada = 0;
  std::string rewardText;
  int SingleButtonPress = 0;  // a tap bought since the finger was last lifted
  HoldRepeat hold;
  rt::InstanceId ArrowID = rt::noInstance;  // a tutorial pointer attached to the button

 protected:
  // What each button gives.
  // The price of what a tap (or a repeat) buys now, as stored.
  virtual TieredAmount price() const = 0;
  // One purchase: pays that price and applies what it buys, in the button's own order.
  virtual void buy(TieredAmount price) = 0;
  // Where the button stands and what it shows: 2 frames in, or at creation.
  virtual void placeButton() = 0;
  // The price text from myPrice, and what the button writes to its panel.
  virtual void refreshPriceTexts() = 0;
  // The price the button shows, as stored: the price of what a tap buys unless it says.
  virtual TieredAmount storedPrice() const { return price(); }
  // Brings the stored price up to date before a tap or a repeat charges it; false when the
  // button cannot charge now.
  virtual bool refreshPrice() { return true; }
  virtual bool panelWaits() const;                    // the floor panel is open and Wait
  virtual bool takesTaps() const { return visible; }  // also what a repeat needs
  virtual bool takesHolds() const { return visible; }
  virtual bool soldOut() const { return false; }            // a tap then counts as unaffordable
  virtual void cannotPay();                                 // the NotEnoughCashUI toast
  virtual void released(bool afterTap) { (void)afterTap; }  // after the shared release steps

  bool repeating() const { return repeating_; }  // the purchase under way is a hold's repeat
  // Press effect: the shrink and regrow, glow, flashes, shine and now and then
  // an arrow (roundedRandom(1) == 0 after a tap, roundedRandom(6) == 0 on a repeat).
  void pressEffect(bool arrow = true);
  void pressBump();            // the shrink and regrow alone
  void burstMoney(int count);  // cash and coins burst from the button
  // Removes the attached tutorial pointer; true when there was one.
  bool dropTutorialPointer();
  UpgradeTem* panel() const;
  int floor() const;

 private:
  void repeatBuy();
  MoneyButtonRules rules_;
  bool repeating_ = false;
};
