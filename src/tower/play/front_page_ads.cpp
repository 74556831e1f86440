/*
 * Settles what was left open when the play screen starts: the rating gift, a gem-upgrade walk and
 * the epic upgrades' unlock, and then saves. The walk is put on a timer that checks again until
 * the main screen waits.
 */
#include "tower/play/front_page_ads.h"

#include "inventory/chests/chest_kind.h"
#include "inventory/grant_booster_card.h"
#include "presentation/focus_panel.h"
#include "state/controller.h"
#include "tower/floor_panel/upgrade_button.h"

namespace {
constexpr int ratingGems = 50;
constexpr int ratingBoosterKind = BoosterKind::X10;
}  // namespace

void grantRatingGift() {
  Controller& c = Co();
  // onCreate gives the gift only at 1, so 2 keeps the next start from giving it again.
  c.RatedGame = 2;
  c.Diamonds += ratingGems;
  grantBoosterCard(ratingBoosterKind, BoosterDuration::min5, 1);
  addChestToInventory(ChestKind::Treasure, 1);
}

void FrontPageAds2::onCreate() {
  depth = -400;
  Controller& c = Co();
  // The rate prompt was offered and left without an answer: its gift comes all the same.
  if (c.RatedGame == 1) grantRatingGift();
  if (c.TheEpicUpgradeTutorial == 1) arm(resumeGemUpgradeWalk, 1);
  if (c.PrestigeLevel[1] >= 2 || c.hotelStars[1] >= 2) c.UnlockedEpicUpgrades = 1;
  // Comes last so that the save takes in the gift and its mark together.
  c.Saving();
}

void FrontPageAds2::onTimer(int slot) {
  if (slot != resumeGemUpgradeWalk) return;
  if (!mainScreenWaits()) return arm(resumeGemUpgradeWalk, walkRecheck);
  startGemUpgradeWalk();
}
