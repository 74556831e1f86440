#pragma once
// The boosting booth panel, the player's inventory: tab 1 holds the boosters row beside its
// fixed plate, the inventory row (the shop card, the owned chests, the owned booster cards)
// and the fragments row, all scrolling sideways; tab 2 holds the tower skins. It holds the
// play screen Busy from its opening to its close.
#include "presentation/focus_panel.h"
#include "runtime/draw/view.h"

enum class BoothTab { inventory = 1, skins = 2 };

// The kind has a full set of fragments to claim.
bool fragmentSetFull(int kind);

class boostBoothTem : public FocusPanel {
 public:
  static constexpr double homeX = rt::screenMidX, homeY = 640, panelDepth = -31;
  static constexpr double closeX = 665, closeY = 167, closeDepth = -32;
  static constexpr int widenFrames = 5, handBackFrames = 5;
  static constexpr double towerScrollAfterClose = 500;
  enum Timer { widenRows = 0 };
  static constexpr rt::TimerSlots timers = FocusPanel::timers.with({widenRows});

  void onCreate() override;
  void onStep() override;  // the backdrop, stamped every frame
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  void closePanel() override;
  void rebuildBoothInventory();  // the three rows of tab 1, in their order
  void buildFragmentsRow();
  void showBoothTab();   // the shown tab from scratch
  void clearBoothTab();  // every object of either tab

  BoothTab CurTab = BoothTab::inventory;
  int VisitTheShopGeneral = 0;  // 1: the close opens the shop
  rt::InstanceId myXButton = rt::noInstance;

 private:
  void clearInventoryRows();  // the cards of the three rows of tab 1
};
