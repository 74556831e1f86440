#pragma once
// The level button of the floor panel's general tab: one level per tap, a whole buy-amount
// bundle per tap, or one level every few frames while held.
#include "tower/panel_money_button.h"

class upgradeButton;

class soloUpgradeTems : public PanelMoneyButton {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onTapRelease() override;
  void onPressHold() override;
  void onGlobalRelease() override;
  void onDestroy() override;
  void onDraw(rt::Draw& d) override;

  enum Timer { place = 0, affordability = 1, holdRepeat = 2 };
  static constexpr double placeX = 585, placeY = 848;

  // Numbered operations.
  void refreshLevelPrice();       // 0
  void reloadPrice();             // 1
  void testAffordability();       // 2
  void buyOneLevel();             // 5
  void countUpgradeMilestones();  // 6
  void updateUpgradeLocksFx();    // 13

  int SingleButtonPress = 0;
  int MultiSaling = 0;
  HoldRepeat hold;
  rt::InstanceId ArrowID = rt::noInstance;
  int FirstUpgradeTutorial = 0;

  // The buy amount a tap uses: the toggle's, or 1 when the panel shows none.
  int buyAmount() const;
  upgradeButton* floorButton() const;

 private:
  void tapBuy();
  void repeatBuy();
  bool tapping_ = false;  // the levels of this frame came from a tap, not a hold
};

// One level for the level button's floor; 1 when it gave a star.
int scr_miniUpgrade(soloUpgradeTems& button);
