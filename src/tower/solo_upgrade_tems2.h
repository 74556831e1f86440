#pragma once
// The serve-speed button of the floor panel's general tab: each step shortens the time a
// guest is served on the floor; held, it repeats.
#include "tower/panel_money_button.h"

class soloUpgradeTems2 : public PanelMoneyButton {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onTapRelease() override;
  void onPressHold() override;
  void onGlobalRelease() override;
  void onDestroy() override;
  void onDraw(rt::Draw& d) override;

  enum Timer { showSpeedButton = 0, affordability = 1, holdRepeat = 2 };
  static constexpr double placeX = 175, placeY = 1185;

  void refreshSpeedTexts();  // 0
  void reloadPrice();        // 1
  void testAffordability();  // 2
  void speedStep();          // 5

  int Maxed = 0;
  int SingleButtonPress = 0;
  HoldRepeat hold;
  rt::InstanceId ArrowID = rt::noInstance;  // the serve-speed tutorial's pointer

 private:
  bool levelMeetsRequirement() const;
  void repeatBuy();
  bool tapping_ = false;
};

// The seconds one guest is served on floor f with its speed bonus and boosts.
double serveSeconds(int f);
