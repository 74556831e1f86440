/*
 * Takes the focus for the combo bonus, counts its gems toward the achievements, saves, and opens a
 * Treasure chest two frames later before removing itself.
 */
#include "shop/congratulations_tem.h"

#include "growth/renovation/prestige_tem.h"
#include "inventory/chests/solo_chest_opening.h"
#include "journey/count_toward_achievement.h"
#include "presentation/focus_panel.h"
#include "runtime/core/world.h"
#include "shop/ad_multiplier/three_times_tem.h"
#include "state/controller.h"
#include "tower/floor_panel/upgrade_tem.h"

void congratulationsTem::onCreate() {
  rt::World& w = rt::world();
  bool held = false;
  auto hold = [&held](auto& panel) {
    panel.State = Focus::Busy;
    held = true;
  };
  w.forEach<UpgradeTem>(hold);
  w.forEach<PrestigeTem>(hold);
  w.forEach<threeTimesTem>(hold);
  // The main screen is held only when none of the three panels is open; otherwise the panel on top
  // is the one to hold.
  if (!held) setMainScreenState(Focus::Busy);
  // Counted before Saving, so the 30 gems added to DiamondEarnFromAds are part of that save.
  countComboBonusGems();
  Co().Saving();
  arm(openComboBonusChest, openFrames);
}

void congratulationsTem::countComboBonusGems() {
  countTowardAchievement(Co().DiamondEarnFromAds, comboBonusAdGems);
}

// A Treasure chest, not an advert's: it does not count toward the next combo.
void congratulationsTem::onTimer(int slot) {
  if (slot != openComboBonusChest) return;
  openChestNow(ChestKind::Treasure, false);
  destroy();
}
