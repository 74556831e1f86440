#pragma once
// A key opens the piggy bank: breakPiggyBank pays the saved gems out with the level's bonus
// as part of the key's grant, so the payout is saved with the purchase; the result popup
// only shows it, with a gem shower, and slides out by itself. It takes no focus.
#include <string>

#include "presentation/tem_parent.h"

class PiggyBankResult : public temParent {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  enum Timer { showPayout = 0, slideOut = 1 };
  static constexpr rt::TimerSlots timers = temParent::timers.with({showPayout, slideOut});
  static constexpr double restY = 600, popupDepth = -56;
  static constexpr int showFrames = 2, shownFrames = 150, showerShots = 10;

  std::string KeyID = "NormalKey";  // PiggyKeyId: "NormalKey" or "GoldKey"
  double Payout = 0;                // the gems the opening paid
};

// What a key pays for the bank as it is now: its gems plus 10 % a level, rounded to the
// nearest whole gem, doubled by the gold key.
double piggyBankPayout(bool goldKey);
// Pays the bank out with the level before this opening; the level rises (at most 5) and the
// bank starts again at 50 gems. Returns the payout.
double breakPiggyBank(bool goldKey);
