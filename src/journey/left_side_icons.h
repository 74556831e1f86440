#pragma once
// The row of offer icons at the left, filled slot by slot by the play screen's queue.
#include "presentation/sprite_table.h"
#include "runtime/core/instance.h"

// Stand-in: the left-side icons' own offers and timers come with the journey work; the row
// behaviour is whole: each icon takes its place from the icons present, and one that goes
// takes the row with it and has the play screen refill it.
class LeftSideIconsParent : public rt::Instance {
 public:
  enum Timer { takePlace = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({takePlace});
  void onCreate() override;
  void onTimer(int slot) override;
  void onDestroy() override;
  int LeftSideID = 0;  // the place in the row, 1..
};

// Stand-in: the offers work adds the starter-pack countdown and its catch-up for time away.
class StarterPackIcon : public LeftSideIconsParent {
 public:
  void onCreate() override {
    LeftSideIconsParent::onCreate();
    sprite_index = spr_starterPackIcon;
  }
  double TotalSecsGone = 0;  // the whole time away, handed over by the offline report
  void catchUpStarterPackTimer() { TotalSecsGone = 0; }
};
// The ready daily reward: a tap opens the daily-reward panel while the tower stands still.
class MasterDailysIcon : public LeftSideIconsParent {
 public:
  void onCreate() override {
    LeftSideIconsParent::onCreate();
    sprite_index = spr_dailyRewardsIcon;
  }
  void onTap() override;
};
class GoldCreditCardMiniAd : public LeftSideIconsParent {
 public:
  void onCreate() override {
    LeftSideIconsParent::onCreate();
    sprite_index = spr_creditCardIcon;
    refreshGoldCardMiniAd();
  }
  void onDraw(rt::Draw& d) override;
  // The caption follows the card: advertising it, or saying it runs.
  void refreshGoldCardMiniAd();
  static constexpr double captionBelow = 35;
  int captionFrame = 0;  // 0 offered, 1 running
};
// The fun sales: placed, it draws the deals of every empty slot; a tap opens their window
// while the tower stands still.
class FunSalesButton : public LeftSideIconsParent {
 public:
  void onCreate() override {
    LeftSideIconsParent::onCreate();
    sprite_index = spr_funSalesIcon;
  }
  void onTimer(int slot) override;
  void onTap() override;
  void refillFunSaleSlots();  // also raised when the deals' period restarts
};
