#pragma once
// The brand-level buy button of the marketing panel: one brand level per tap, repeated
// while held.
#include "state/tiered_amount.h"
#include "tower/floor_panel/panel_money_button.h"

class brandLvButton : public PanelMoneyButton {
 public:
  brandLvButton();
  void onDraw(rt::Draw& d) override;

  static constexpr double placeX = 570, placeY = 423, buttonDepth = -33;
  static constexpr double priceX = 600, priceY = 421;

  void buyBrandLevel(TieredAmount price);

 protected:
  TieredAmount price() const override;
  void buy(TieredAmount price) override;
  void placeButton() override;
  void refreshPriceTexts() override;
  bool panelWaits() const override;  // the marketing panel's
};

// The price of the next brand level of the live hotel, with the marketing card's discount.
TieredAmount brandLevelPrice();
