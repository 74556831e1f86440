#pragma once
// The piggy bank's window: how full the bank is, its level and the bonus a key adds, and
// the two key buttons. A key is a pack sold by the store; the window only asks for it, and
// the key's grant breaks the bank and closes the window.
#include "presentation/shown_later.h"
#include "presentation/tem_parent.h"
#include "runtime/draw/view.h"
#include "shop/packs/pack_id.h"

class PiggyBankTem : public temParent {
 public:
  static constexpr double restY = 550, homeDepth = -40;
  static constexpr double closeDx = 285, closeDy = -235;
  static constexpr int handBackFrames = 15;

  void onCreate() override;
  void onDraw(rt::Draw& d) override;
  void closePanel() override;
  void onPanelLanded() override { showPiggyBankButtons(); }
  void onPanelGone() override;

  void showPiggyBankButtons();

  double OpeningPiggyBank = 0;  // 1 once a key's grant has closed the window
  rt::InstanceId normalKey = rt::noInstance, goldKey = rt::noInstance;
};

// A key button under the window: it asks the store for its key while the window takes taps
// and the bank holds gems.
class PiggyKeyButton : public ShownLater {
 public:
  static constexpr double buttonX = rt::screenMidX, buttonDepth = -41;
  void onTap() override;
  void onDraw(rt::Draw& d) override;  // the button, and above it the gems its key pays

  rt::InstanceId window = rt::noInstance;  // written by the window at once

 protected:
  PiggyKeyButton(PackId key, int sprite, double below) : key_(key), sprite_(sprite), below_(below) {}

 private:
  void onShow() override;
  PackId key_;
  int sprite_;
  double below_;  // under the window's position
};

// The normal key: the bank's gems with the level's bonus.
class PiggyBankBuyButton : public PiggyKeyButton {
 public:
  static constexpr double belowWindow = 325;
  PiggyBankBuyButton();
};

// The gold key, offered from level 2: the payout doubled, as the button's caption says.
class DiamondPiggyBankTem : public PiggyKeyButton {
 public:
  static constexpr double belowWindow = 530;
  DiamondPiggyBankTem();
  void onDraw(rt::Draw& d) override;
};
