#pragma once
// The level button of the floor panel's general tab: one level per tap, a whole buy-amount
// bundle per tap, or one level every few frames while held.
#include "tower/floor_panel/panel_money_button.h"

class upgradeButton;

class soloUpgradeTems : public PanelMoneyButton {
 public:
  soloUpgradeTems();
  void onDraw(rt::Draw& d) override;

  static constexpr double placeX = 585, placeY = 848;
  static constexpr double badgeDx = 78, badgeAbove = 78;  // the buy-amount badge

  void refreshLevelPrice();       // the price text and the panel's revenue
  void buyOneLevel();             // one level with its sounds, counts and prices
  void countUpgradeMilestones();  // what enough level presses unlock
  void updateUpgradeLocksFx();    // shows serve speed, then seats, at their levels

  int MultiSaling = 0;
  int FirstUpgradeTutorial = 0;

  // The buy amount a tap uses: the toggle's, or 1 when the panel shows none.
  int buyAmount() const;
  upgradeButton* floorButton() const;

 protected:
  TieredAmount price() const override;
  void buy(TieredAmount price) override;
  void placeButton() override;
  void refreshPriceTexts() override { refreshLevelPrice(); }
  TieredAmount storedPrice() const override;  // the level price as it stands
  bool refreshPrice() override;
  bool takesTaps() const override;
  bool takesHolds() const override;
  bool soldOut() const override;
  void cannotPay() override {}  // the level button shows no toast
  void released(bool afterTap) override;
};

// One level for the level button's floor; 1 when it gave a star.
int scr_miniUpgrade(soloUpgradeTems& button);
