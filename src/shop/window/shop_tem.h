#pragma once
// The shop window: a full-screen window of four tabs (sales, gems, chests, managers), each
// built as a set of cards. It opens on the sales tab over the play screen, which it holds
// Busy until 15 frames after it has closed.
#include "presentation/focus_panel.h"
#include "runtime/draw/view.h"
#include "shop/window/shop_tab.h"

class shopTem : public FocusPanel {
 public:
  static constexpr double homeX = rt::screenMidX, homeY = 640, panelDepth = -34;
  static constexpr double titleX = rt::screenMidX, titleY = 280;
  static constexpr int enableFrames = 15, firstBuildFrames = 2, handBackFrames = 15;
  enum Timer { enableButtons = 0, firstBuild = 1 };
  static constexpr rt::TimerSlots timers = FocusPanel::timers.with({enableButtons, firstBuild});

  void onCreate() override;
  void onStep() override;  // the stamped pictures, from the frame after the opening
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void closePanel() override;

  void buildShopTab();  // the cards of CurrentTab, the old ones gone first
  void clearShopTab();  // every card of every tab
  void refreshShopTag();
  // A tab button's act: the tab's title, then its cards.
  void showTab(ShopTab tab);

  ShopTab CurrentTab = ShopTab::sales;
  bool CanClickButtons = false;  // the sales buy buttons wait for it
  int ShopTitleSpr = spr_shopTitleSales;
  bool MegaPackCreated = false;          // the sales cards size their scroll range by it
  int NextTagSpr = spr_megaPurchaseTag;  // the sales cards draw it
  double tagSize = 0.6;
  rt::InstanceId myXButton = rt::noInstance;

 private:
  void createTabCards();
};

// The open shop taking taps.
bool shopWaits();
