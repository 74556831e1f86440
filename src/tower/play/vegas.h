#pragma once
// The play screen: one placed instance of the Play scene with three roles. Vegas creates
// the main screen's long-lived objects and holds its focus; TowerMove scrolls the tower;
// TowerControll lays out and draws the tower and the top bar and hands focus back.
// Every name reaches the same instance: Vegas.State and TowerControll.State are one field.
#include <cstdint>
#include <string>

#include "presentation/focus_panel.h"
#include "tower/play/tower_geometry.h"

class Vegas : public MainScreenFocus {
 public:
  void onCreate() override;
  void onStep() override;
  void onDraw(rt::Draw& d) override;
  void onTimer(int slot) override;
  void onDragStart(const rt::Gesture& g) override;
  void onDragMove(const rt::Gesture& g) override;
  void onDragEnd(const rt::Gesture& g) override;
  void onGlobalHold() override;

  // Frame timers of the three roles, one slot each.
  enum Timer {
    createIdleController = 0,  // Vegas: the away detector one frame after the start
    scrollTowerToFloor = 1,    // TowerMove: glide to the floor of the upgrade panel
    scrollTowerBack = 2,       // TowerMove: glide back to StoredY
    shrinkMoneyIcon = 3,       // TowerControll: an arriving coin popped the coin icon
    resetCoinPitch = 4,        // TowerControll: the coin sound climbs back to step 1
    popNextLeftSideIcon = 9,   // Vegas: the left-side icon queue
    resumeMainScreen = 10,     // TowerControll: hand the main screen back
  };
  static constexpr rt::TimerSlots timers =
      MainScreenFocus::timers.with({createIdleController, scrollTowerToFloor, scrollTowerBack,
                                    shrinkMoneyIcon, resetCoinPitch, popNextLeftSideIcon, resumeMainScreen});
  void popNextLeftSideIconIn(int frames) { arm(popNextLeftSideIcon, frames); }
  void shrinkMoneyIconIn(int frames) { arm(shrinkMoneyIcon, frames); }
  void resetCoinPitchIn(int frames) { arm(resetCoinPitch, frames); }
  void scrollTowerToFloorNext() { arm(scrollTowerToFloor, 1); }
  void scrollTowerBackNext() { arm(scrollTowerBack, 1); }

  // ---- Vegas: focus (State, of MainScreenFocus) and the left-side icon queue.
  void resumeIn(int frames) override { arm(resumeMainScreen, frames); }
  int LeftSideIconShoot = 1;
  int MaxLeftSideIcons = 5;
  void restartLeftSideIcons();

  // ---- TowerMove: the scroll offset is the instance's y, published as massY.
  double ylimitS = -100, ylimit = 0;
  double flickVelY = 0;
  double drag_offsetY = 0;
  double flick_power_calibration = 5;
  double flick_power_reduction_each_step = 0.09;
  int ToFollow = 0;  // 1 while the floor upgrade panel holds the tower: no clamp, no publish
  double ToFollowY = 0, StoredY = 0;

  // ---- TowerControll: the tower (TowerGeometry) and its per-slot pictures.
  static constexpr int slots = tower::trueMaxFloors + 1;
  static constexpr double floorH = tower::floorH, BotHeight = tower::BotHeight,
                          totalHeight = tower::totalHeight;
  double ActualY = 0;  // massY + totalHeight as of the last drawing step
  int FloorID[slots];
  int PillarLeft[slots];
  int PillarRight[slots];
  int SuperIcon[slots];
  int StarSprite[slots];

  void refreshFloorArt();
  void refreshTierArt();    // runs refreshTowerSkin first
  void refreshTowerSkin();  // runs refreshHotelStarSprite first
  void refreshHotelStarSprite();
  void refreshScrollLimit();
  void createFloorButtons();
  void resetFreeSeats();

  // ---- TowerControll: the top bar.
  int CoinSpr = rt::noSprite;
  int MoneyBackSpr = rt::noSprite;
  int GemBackSpr = rt::noSprite;
  double CashSize = 1, CashShrink = 0;
  double CoinExtraPosX = 0, ActualCoinX = 0, CoinBlackUISize = 1, CoinAmountX = 0;
  double ElectricityExtraPosX = 0, ElectricityExtraPosX2 = 0, ElectricityBlackUISize = 1;
  double ElectricAmountX = 0, ElectricTitleX = 0;
  double GemUIX = 0, GemTextX = 0, GemPlusX = 0, ActualGemX = 0, GemBlackUISize = 1;

  // The money text of the box: taken from the money as it is now, or pulled from the state
  // holder's last adding or paying when one came since it was last taken.
  std::string rewardText = "0";
  void refreshMoneyText();
  const std::string& moneyText();
  void compactTopHud();
  void refreshCoinSprite();

 private:
  void createMainScreenObjects();
  void createTowerMove();
  void createTowerControll();
  void stepTowerMove();
  void emitTower();
  void drawTopBar(rt::Draw& d);
  void revealOrResume();
  void runLeftSideIconQueue();
  void glideToFloor();
  void glideBack();
  void shrinkCoinIcon();

  uint64_t moneyChangeSeen_ = 0;  // the holder's money-change count the text was taken at
};

// The play screen takes taps and its tower is not flicking: what the buttons over the
// tower ask before they open their panel.
bool mainScreenStandsStill();

// The three role names of the one play-screen instance.
using TowerMove = Vegas;
using TowerControll = Vegas;
