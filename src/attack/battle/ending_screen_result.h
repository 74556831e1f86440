#pragma once
// The battle's result panel: it shows how the booked battle went (ribbon, stars, damage,
// loot, crowns and the electricity spent), may show one offer banner, and offers the only
// way home.
#include <string>

#include "presentation/shown_later.h"
#include "presentation/tem_parent.h"

class EndingScreenResult : public temParent {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void onPanelLanded() override;

  enum Timer { showOutcome = 0, starPop1 = 2, starPop2 = 3, starPop3 = 4 };
  static constexpr rt::TimerSlots timers =
      temParent::timers.with({showOutcome, starPop1, starPop2, starPop3});
  static constexpr double restY = 570, panelDepth = -35;
  static constexpr int starPopFrames[] = {30, 55, 75};
  static constexpr const char* offerPlace = "AttackTemAd";  // the banners' OfferBannerPlace

  int Victory = 0;  // given by the battle controller right after creation
  int RibbonSpr = -1;
  // Star k's pop, k = 1..3 (slot 0 unused): its size and the leg of its bounce.
  double StarSize[4] = {};
  int StarPhase[4] = {};
  std::string rewardText;  // the stolen money

  void refreshResultLootText();
  void showResultOffer();

 private:
  void revealOutcome();
  void popStar(int k);
  bool popping_[4] = {};
};

// The way home: its first tap fades the screen out and goes back to the hotel 25 frames
// later; later taps do nothing.
class ReturnHomeButton : public ShownLater {
 public:
  void onCreate() override;
  void onTap() override;
  void onTimer(int slot) override;

  enum Timer { goHome = 1 };
  static constexpr rt::TimerSlots timers = ShownLater::timers.with({goHome});
  static constexpr double buttonX = 530, buttonY = 857, buttonDepth = -36;
  static constexpr int fadeFrames = 25;

  bool tapped = false;

 protected:
  void onShow() override;
};
