/*
 * Trades a floor's progress for larger income factors. ascendFloor writes the controller's fields
 * first, then has the tower and the floor's button refresh from them, and saves last.
 * scr_ascesionReward does this for the open panel's floor and then rebuilds the panel's contents.
 */
#include "tower/floor_panel/ascension.h"

#include "runtime/core/world.h"
#include "state/controller.h"
#include "tower/floor_panel/upgrade_button.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/hud/gold_draw.h"
#include "tower/play/tower_geometry.h"
#include "tower/play/vegas.h"

namespace {

constexpr int h = tower::liveHotel;

// The ladder a floor starts again from; prices and the fee at tier 0.
void restartLadder(Controller& c, int f) {
  // The late video reward tests this flag, so clearing it keeps a floor from being ascended twice
  // for one cap.
  c.FloorMaxed[h][f] = 0;
  c.FloorTotalLevel[h][f] = 1;
  c.FloorTotalLevelNext[h][f] = 10;
  c.StructuresFloorBar[h][f] = 1;
  c.StructuresFloorBarLimit[h][f] = 10;
  c.FloorStars[h][f] = 0;
  c.BronzeTemLevel[h][f] = 1;
  c.BronzeTemId[h][f] = rt::noInstance;  // the tier plate is chosen again
  c.DurationBar[h][f] = 0;
  c.DurationRank[h][f] = 1;
  c.UpgradeTemLock[h][f] = 2;
  c.DurationLevelReq[h][f] = 25;
  c.SeatsLevelReq[h][f] = 50;
  c.MainUpgradePrice[h][f] = 150;
  c.MainUpgradePriceMonada[h][f] = 0;
  c.DurationPrice[h][f] = 2500;
  c.DurationPriceMonada[h][f] = 0;
  c.SeatPrice[h][f] = 5000;
  c.SeatPriceMonada[h][f] = 0;
  c.FloorStructureFee[h][f] = 1100;
  c.FloorStructureFeeMonada[h][f] = 0;
  c.FloorStructureWait[h][f] = 0.0025;
  c.FloorStructureWaitGain[h][f] = 0.0000125;
}

}  // namespace

void ascendFloor(int f) {
  // The upper bound is inclusive: trueMaxFloors is itself a floor index.
  if (f < 0 || f > tower::trueMaxFloors) return;
  Controller& c = Co();
  c.FloorAscesionLevel[h][f] += 1;
  // Both factors compound: two ascensions multiply this floor's by 100 and the global one by 1.21.
  c.FloorAscesionBonus[f] *= ascensionFloorFactor;
  c.GlobalAscesionBonus *= ascensionGlobalFactor;
  restartLadder(c, f);
  rt::world().forEach<TowerControll>([](TowerControll& t) {
    t.refreshTierArt();
    t.refreshFloorArt();
  });
  if (GoldDraw* gd = rt::world().first<GoldDraw>())
    if (upgradeButton* b = rt::world().find<upgradeButton>(gd->UpgradeButtonID[f])) {
      b->refreshAscensionMark();
      b->refreshFloorButtonTier();
      // The stored bundle prices were those of the maxed floor; the glow and the new level
      // button's affordability judge by them.
      b->refreshBundlePrices();
      b->refreshGlow();
    }
  c.Saving();
}

void scr_ascesionReward() {
  UpgradeTem* panel = floorPanel();
  if (!panel) return;
  // Comes before the refreshes below, which would otherwise run while the floor still stood at its
  // cap.
  ascendFloor(panel->idd);
  panel->refreshPanelRank();
  panel->refreshPanelTopPlate();
  panel->refreshPanelProduct();
  panel->refreshPanelStars();
  panel->buildFloorPanelTab();
}
