#pragma once
// The button on every opened floor: it shows the floor's level, business, tier and marks,
// glows by how many levels the cash can buy, holds the floor's bundle prices and opens the
// floor upgrade panel. It registers itself as its floor's entry of the floor-button registry.
#include "runtime/core/instance.h"
#include "state/tiered_amount.h"
#include "tower/floor_panel/bundle_kind.h"

class upgradeButton : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onTap() override;
  void onDestroy() override;
  void onDraw(rt::Draw& d) override;

  enum Timer { registerButton = 0, followFloor = 1, glow = 2, regrow = 6, flash = 7 };
  static constexpr rt::TimerSlots timers =
      rt::Instance::timers.with({registerButton, followFloor, glow, regrow, flash});

  void refreshBundlePrices();       // ArrowPrice of every bundle
  void pressFloorButton();          // the shrink and the shines of a tap
  void refreshFloorButtonSprite();  // by the gem upgrades, with the business icon
  void refreshAscensionMark();
  void refreshFloorButtonTier();  // the tier plate and the floor icon
  void armEpicUpgradeTutorial();  // the gem-upgrade walk on floor 1, while it is due

  // The price of one bundle (scr_addictionArrow1..4 for 1, 10, 50 and 250 levels): what a
  // tap with that buy amount would charge now.
  void scr_addictionArrow(BundleKind k);
  // The stored price of a buy amount (1, 10, 50, 250).
  TieredAmount bundlePriceFor(int amount) const;
  // The glow by how many levels the cash buys at the stored prices.
  void refreshGlow();

  int idd = 0;                           // the floor, set by the creator
  TieredAmount ArrowPrice[bundleKinds];  // by bundle kind, each in normal form
  int ArrowsImg = 0;
  rt::InstanceId ArrowID = rt::noInstance;
  int EpicTutorialPass = 0;
  rt::InstanceId FlashID = rt::noInstance;
  int MainBusinessIconSpr = -1;
  double BusinessSize = 1.2;
  int MiniFloorBack = 0;     // tier plate frame
  int MiniFloorIcon = 0;     // floor icon frame
  int AscesionMarkSpr = -1;  // mark frame, -1 for none

 private:
  void openPanel(bool epicWalk);
};

// The business icon of a floor, by its index 0..7 (held to that range).
int floorBusinessIcon(int floor);

// The gem-upgrade walk from its start: the tower scrolled to floor 1 and that floor's
// button armed, while the walk is due. Nothing when floor 1 has no button.
void startGemUpgradeWalk();

// A flash that plays over a floor button now and then.
class mainUpgradeButtonFlash : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override;
  void onAnimationEnd() override;
  rt::InstanceId SpecialID = rt::noInstance;
};
