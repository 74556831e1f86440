#pragma once
// The row of offer icons at the left, filled slot by slot by the play screen's queue.
#include <string>

#include "presentation/sprite_table.h"
#include "runtime/core/instance.h"

// Each icon takes its place from the icons present; one that goes takes the row with it and
// has the play screen refill it.
class LeftSideIconsParent : public rt::Instance {
 public:
  enum Timer { takePlace = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({takePlace});
  static constexpr double rowX = 70, rowStep = 115, rowY = 1080, rowDepth = -27;
  void onCreate() override;
  void onTimer(int slot) override;
  void onDestroy() override { clearLeftSideRow(); }
  void placeLeftSideIcon();
  int LeftSideID = 0;  // the place in the row, 1..

 protected:
  explicit LeftSideIconsParent(double size) : size_(size) {}

 private:
  void clearLeftSideRow();
  double size_;
};

// The starter-pack offer with its time left, which it counts while it stands in the row.
class StarterPackIcon : public LeftSideIconsParent {
 public:
  enum Timer { liveTick = 1, shine = 2 };
  static constexpr rt::TimerSlots timers = LeftSideIconsParent::timers.with({liveTick, shine});
  StarterPackIcon() : LeftSideIconsParent(1) {}
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void onTap() override;

  void catchUpStarterPackTimer();
  void endStarterPackOffer();
  double TotalSecsGone = 0;  // the whole time away, handed over by the offline report
};

// The ready daily reward: a tap opens the daily-reward panel while the tower stands still.
class MasterDailysIcon : public LeftSideIconsParent {
 public:
  MasterDailysIcon() : LeftSideIconsParent(0.8) {}
  void onCreate() override {
    LeftSideIconsParent::onCreate();
    sprite_index = spr_dailyRewardsIcon;
  }
  void onTap() override;
};

// The gold credit card: its caption says whether the card runs or advertises it.
class GoldCreditCardMiniAd : public LeftSideIconsParent {
 public:
  // The pill stands over the icon, clear of its face and of the bottom bar under the row.
  static constexpr double captionAbove = 68;
  GoldCreditCardMiniAd() : LeftSideIconsParent(1.08) {}
  void onCreate() override {
    LeftSideIconsParent::onCreate();
    sprite_index = spr_creditCardIcon;
    refreshGoldCardMiniAd();
  }
  void onDraw(rt::Draw& d) override;
  void onTap() override;
  // The caption follows the card: advertising it, or saying it runs.
  void refreshGoldCardMiniAd();
  int captionFrame = 0;  // 0 offered, 1 running
};

// The fun sales: placed, it draws the deals of every empty slot; a tap opens their window
// while the tower stands still.
class FunSalesButton : public LeftSideIconsParent {
 public:
  FunSalesButton() : LeftSideIconsParent(0.9) {}
  void onCreate() override {
    LeftSideIconsParent::onCreate();
    sprite_index = spr_funSalesIcon;
  }
  void onTimer(int slot) override;
  void onTap() override;
  void refillFunSaleSlots();  // also raised when the deals' period restarts
};

// "1d 23h ": the days and hours of the starter pack's time left, each only while above 0.
std::string starterPackIconTime();
