#include "growth/renovation/renovation_collect.h"

#include "growth/renovation/renovation_rules.h"
#include "inventory/chests/chest_kind.h"
#include "state/achievement_progress.h"
#include "state/controller.h"
#include "tower/play/tower_geometry.h"

namespace {

// Collects needed for the next normal skin once the count of owned skins has become 2, 3
// or 4; from then on it stays at the last.
constexpr double skinBarLengths[] = {5, 8, 12};

void growSkinBar(Controller& c, int h) {
  if (c.TotalNormalSkinsUnlocked >= c.MaxPrestigeSkins) return;
  c.CurHotelSkinBar += 1;
  if (c.CurHotelSkinBar < c.MaxHotelSkinBar) return;
  c.CurHotelSkinBar = 0;
  c.TotalNormalSkinsUnlocked += 1;
  const int skin = int(c.TotalNormalSkinsUnlocked);
  c.TowerSkin[h] = skin;
  if (skin >= 1 && skin < int(c.HotelSkinUnlocked.size())) c.HotelSkinUnlocked[skin] = 1;
  if (skin >= 2 && skin <= 4) c.MaxHotelSkinBar = skinBarLengths[skin - 2];
}

}  // namespace

void collectRenovation() {
  Controller& c = Co();
  const int h = tower::liveHotel;
  c.PrestigeBuilding[h] = 0;
  addChestToInventory(ChestKind::Gift, 1);
  // raiseRenovationRequirement, with the rank before the star
  c.PrestigeAchievements[h] += c.PrestigeLevel[h] <= 1 && c.hotelStars[h] <= 0 ? 5 : 10;
  // addRenovationStar
  const RenovationRank after = rankAfterCollect({c.PrestigeLevel[h], c.hotelStars[h]});
  c.PrestigeLevel[h] = after.level;
  c.hotelStars[h] = after.stars;
  if (c.PrestigeLevel[h] >= 2 || c.hotelStars[h] >= 2) c.UnlockedEpicUpgrades = 1;
  // The renovation restarts the scene; the new achievements button recomputes.
  countTowardAchievement(c.PrestigedTimes, 1, AchievementRecompute::later);
  c.PrestigeProfitGet[h] = grownProfitFactor(c.PrestigeProfitGet[h], after);
  growSkinBar(c, h);
  c.scr_prestigeSave();
  c.Saving();
  c.IdlePrestigeBlock = 1;
}
