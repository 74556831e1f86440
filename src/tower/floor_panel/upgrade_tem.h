#pragma once
// The floor upgrade panel: the sheet that rises from the bottom when a floor button is
// tapped. It shows one floor (business, tier, stars, level, revenue, product, serve speed
// and seats) and holds the purchase buttons of its two tabs. At most one exists; its
// buttons reach it by kind.
#include <string>

#include "presentation/shown_later.h"
#include "presentation/tem_parent.h"
#include "runtime/draw/colour.h"

enum PanelTab { generalTab = 1, gemsTab = 2 };

class UpgradeTem : public temParent {
 public:
  void onCreate() override;  // opening
  void onStep() override {}  // the rise and fall run on frame timers
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  enum Timer {
    firstRefresh = 0,
    rise = 1,
    towerScroll = 2,
    fall = 3,
    scrollBack = 4,
    popPanelShopIcon = 8,
    popPanelProduct = 9,
  };
  static constexpr rt::TimerSlots timers = temParent::timers.with(
      {firstRefresh, rise, towerScroll, fall, scrollBack, popPanelShopIcon, popPanelProduct});

  void closePanel() override;     // a second call only re-arms the scroll back
  void refreshPanelRank();        // the tier badge and the business name
  void refreshPanelTopPlate();    // the header plate by tier
  void onPanelLanded() override;  // the tabs, the open tab's buttons, the close button
  void refreshPanelProduct();     // what the floor sells now: picture and lines
  void buildFloorPanelTab();      // the open tab's buttons in place of the last tab's
  void updateUpgradeLocks();      // opens serve speed, then seats, at their levels
  void refreshPanelStars();       // the star picture by tier
  void clearFloorPanelTab();      // removes the tabs' buttons

  // A star: both pops start again from nothing two frames later.
  void restartPops();

  int idd = 0;  // the floor shown, written by the opener
  rt::InstanceId UpgradeButtonID = rt::noInstance;
  int CurrentTab = generalTab;
  rt::InstanceId XButton = rt::noInstance;
  double ToFollowY = 0;
  int FirstUpgradeTutorial = 0;
  int EpicUpTutorial = 0, EpicUpTutorial2 = 0;

  // Header pictures: frames of the tier-indexed pictures.
  std::string FloorText;
  int RankSpr = 0, TopTemSpr = 0, ShopIconBack = 0, MainBussinessIconSpr = -1, StarSprite = 0;
  double BusinessSize = 1.2, StarSize = 0.85;
  int UpgradeThingSpr = 0;  // frame of spr_floorProducts: floor x 10 + product
  std::string UpgTTxt1, UpgTTxt2;
  double UpgTTxtY = 0;

  std::string rewardText;  // revenue, written by the level button
  rt::Colour RevenueTextColor = rt::Colour::white;
  double rewardText2 = 0;  // serve time in seconds, written by the speed button
  rt::Colour DurationTextColor = rt::Colour::white;
  int rewardText3 = 1;  // seats, written by the seat button

  int AnimPhase = 0, toDestroyAnimation = 0;
  double UpgThingBonusSize = 0, MainBussinessBackSize = 0;
  int UpgThingBonusSizePhase = 1, MainBussinessBackSizePhase = 1;

  static constexpr double restY = 1280, hiddenY = 1950, slideStep = 105, depthOpen = -30;

 private:
  void stepRise();
  void stepFall();
  void stepPop(double& size, int& phase, Timer slot);
  void setIconsHidden(bool hidden);
  void drawHeader(rt::Draw& d);
  void drawGemsTab(rt::Draw& d);
};

// The panel of the running scene, or nullptr.
UpgradeTem* floorPanel();
bool floorPanelWaits();  // the panel is open and takes taps

// The general tab's drawing.
void scr_drawGeneralUpgradeTem(UpgradeTem& panel, rt::Draw& d);

// The tabs' buttons.
class GeneralTab : public ShownLater {
 public:
  void onCreate() override;
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  int idd = generalTab;  // the tab it selects
  int Locked = 0;
  int EpicUpTutorial = 0;

 private:
  void onShow() override;  // the gems tab stays hidden until the first floor is open
};
