#pragma once
// The serve-speed button of the floor panel's general tab: each step shortens the time a
// guest is served on the floor; held, it repeats.
#include "tower/floor_panel/panel_money_button.h"

class soloUpgradeTems2 : public PanelMoneyButton {
 public:
  soloUpgradeTems2();
  void onDraw(rt::Draw& d) override;

  enum Timer { showSpeedButton = place };
  void showSpeedButtonNext() { arm(showSpeedButton, 1); }
  static constexpr double placeX = 175, placeY = 1185;

  void speedStep(TieredAmount price);  // pays and serves faster; every 20 steps a rank

 protected:
  TieredAmount price() const override;
  void buy(TieredAmount price) override;
  void placeButton() override;
  void refreshPriceTexts() override;  // with the serve time on the panel
  bool takesTaps() const override;

 private:
  bool levelMeetsRequirement() const;
};
