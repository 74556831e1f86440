#pragma once
// The brand-level buy button of the marketing panel: one brand level per tap, repeated
// while held.
#include <string>

#include "runtime/core/instance.h"
#include "state/tiered_amount.h"
#include "tower/panel_money_button.h"

class brandLvButton : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onTapRelease() override;
  void onPressHold() override;
  void onGlobalRelease() override;
  void onDestroy() override;
  void onDraw(rt::Draw& d) override;

  enum Timer { enablePress = 0, affordability = 1, holdRepeat = 2, regrow = 3, regrowStep = 4 };
  static constexpr double placeX = 570, placeY = 423, buttonDepth = -33;
  static constexpr double priceX = 600, priceY = 421;

  void buyBrandLevel();
  void refreshPriceText();
  void testAffordability();

  std::string rewardText;
  int canBuy = 0;
  int canPress = 0;  // 1 from 15 frames after the creation
  HoldRepeat hold;
  rt::InstanceId ArrowID = rt::noInstance;  // the marketing tutorial's pointer

 private:
  bool panelWaits() const;
  void repeatBuy();
  void pressEffect();
};

// The price of the next brand level of the live hotel, with the marketing card's discount.
TieredAmount brandLevelPrice();
