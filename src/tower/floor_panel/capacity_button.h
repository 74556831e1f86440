#pragma once
// The seat button of the floor panel's general tab: one more seat per tap, up to eight.
#include "tower/floor_panel/panel_money_button.h"

class capacityButton : public PanelMoneyButton {
 public:
  capacityButton();
  void onDraw(rt::Draw& d) override;

  static constexpr double placeX = 542, placeY = 1185;
  static constexpr double maxSeats = 8;

  void buySeat(TieredAmount price);  // pays, adds a seat and raises the seat price

 protected:
  TieredAmount price() const override;
  void buy(TieredAmount price) override { buySeat(price); }
  void placeButton() override;
  void refreshPriceTexts() override;  // with the seat count on the panel
  bool takesTaps() const override;
  bool soldOut() const override;  // eight seats

 private:
  bool levelMeetsRequirement() const;
};
