#pragma once
// The seat button of the floor panel's general tab: one more seat per tap, up to eight.
#include "tower/panel_money_button.h"

class capacityButton : public PanelMoneyButton {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onTapRelease() override;
  void onDraw(rt::Draw& d) override;

  enum Timer { place = 0, affordability = 1 };
  static constexpr double placeX = 542, placeY = 1185;
  static constexpr double maxSeats = 8;

  void refreshSeatTexts();   // 0
  void reloadPrice();        // 1
  void testAffordability();  // 2
  void buySeat();            // 5

  int Maxed = 0;

 private:
  bool levelMeetsRequirement() const;
};
