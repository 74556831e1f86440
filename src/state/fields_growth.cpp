// Hand-laid tables: kept as they are laid out.
// clang-format off
#include "state/fields_growth.h"

#include <algorithm>
#include <cmath>

#include "state/manager_ladder.h"

namespace {
// The ranges a damaged file is held to: the marketing-rank bar, the four campaigns of
// 4:59, five renovation stars a level, the skin bar's lengths 3, 5, 8 and 12, and the gem
// upgrades' levels and serve steps.
constexpr double brandLevelsPerRank = 20;
// The two fours are separate limits: one bounds PremiumCampaignType, the other the whole minutes
// of a 4:59 clock, so changing one must not change the other.
constexpr double campaignKinds = 4, campaignMinutes = 4;
constexpr double renovationStars = 5;
constexpr double firstSkinBar = 3, lastSkinBar = 12;
constexpr double epicMoneyLevels = 4, epicServeLevels = 5, epicServeStepsPerLevel = 10;
}  // namespace

// Each entry ties a name to a member, its start value and, where needed, a range for loaded
// values. The class itself sets its members to 0, so the real start values come from here:
// PrestigeLevel is 0, below its own minimum of 1, until the table has set it.
void GrowthFields::describe(FieldTable& t) {
  using enum Family;
  using R = Routine;

  // The routine named here applies to the adds that follow, until the next such call, so moving an
  // add across one of these lines changes the routine it belongs to.
  t.routine(R::scr_createMarketing);
  // The bar's range ends one short of its length of 20, at 19; a loaded 20 is held to 19. The rank
  // counts from 1, so a loaded 0 becomes 1.
  t.add(marketing, hotels(allHotels, currentHotel, {0, 1}), {
      num("BrandImageBarLv", BrandImageBarLv, 1).within(0, brandLevelsPerRank - 1),
      num("BrandImageBarLvLimit", BrandImageBarLvLimit, 50),
      num("MarketingRank", MarketingRank, 1).within(1, farCeiling),
  });
  t.add(marketing, scalars(), {
      num("PremiumCampaignBonus", PremiumCampaignBonus, 1),
      num("PremiumCampaignOn", PremiumCampaignOn, 0),
      num("PremiumCampaignType", PremiumCampaignType, 1).within(1, campaignKinds),
      num("PremiumAdMins", PremiumAdMins, 4).within(0, campaignMinutes),
      num("PremiumAdSecs", PremiumAdSecs, 59).within(0, 59),
  });

  t.routine(R::scr_createPrestige);
  // Hours have only the far ceiling, while minutes and seconds stop at 59, for the running clock
  // and its Max counterpart alike.
  t.add(prestige, hotels(allHotels, currentHotel, allHotels), {
      num("prestigeMoney", prestigeMoney, 1),
      num("prestigeMoneyMonada", prestigeMoneyMonada, 4),
      num("PrestigeLevel", PrestigeLevel, 1).within(1, farCeiling),
      num("PrestigeProfitGet", PrestigeProfitGet, 1),
      num("hotelStars", hotelStars, 0).within(0, renovationStars),
      num("PrestigePriceInc", PrestigePriceInc, 110),
      num("PrestigePriceIncDec", PrestigePriceIncDec, 1),
      num("PrestigePriceCap", PrestigePriceCap, 90),
      num("PrestigeBuilding", PrestigeBuilding, 0),
      num("PrestigeHours", PrestigeHours, 0).within(0, farCeiling),
      num("PrestigeMins", PrestigeMins, 0).within(0, 59),
      num("PrestigeSecs", PrestigeSecs, 0).within(0, 59),
      num("PrestigeHoursMax", PrestigeHoursMax, 0).within(0, farCeiling),
      num("PrestigeMinsMax", PrestigeMinsMax, 0).within(0, 59),
      num("PrestigeSecsMax", PrestigeSecsMax, 0).within(0, 59),
      num("PrestigeAchievements", PrestigeAchievements, 15),
  });
  // CurHotelSkinBar is held to 0..11, one less than the longest bar. That limit is fixed and does
  // not follow the loaded MaxHotelSkinBar.
  t.add(prestige, scalars(), {
      num("PrestigedTimes", PrestigedTimes, 0).within(0, farCeiling),
      num("CurHotelSkinBar", CurHotelSkinBar, 0).within(0, lastSkinBar - 1),
      num("MaxHotelSkinBar", MaxHotelSkinBar, 3).within(firstSkinBar, lastSkinBar),
  });
  t.add(notSaved, scalars(), {num("MaxPrestigeSkins", MaxPrestigeSkins, 6)});

  t.routine(R::scr_createEpicUpgrades);
  t.add(epicUpgrades, scalars(), {num("UnlockedEpicUpgrades", UnlockedEpicUpgrades, 0)});
  // EpicServeBar counts steps inside a level, 0 to 9, and EpicServeLevel counts the levels, 0 to
  // 5; the two are stored and limited separately.
  t.add(epicUpgrades, hotelFloors(currentHotel, currentHotel, currentHotel), {
      num("EpicUpgradeMoneyBoost", EpicUpgradeMoneyBoost, 1),
      num("EpicUpgradeMoneyBoostNext", EpicUpgradeMoneyBoostNext, 10),
      num("EpicUpgradesPrice", EpicUpgradesPrice, 150),
      num("epicUpgradesLevel", epicUpgradesLevel, 0).within(0, epicMoneyLevels),
      num("EpicServeBar", EpicServeBar, 0).within(0, epicServeStepsPerLevel - 1),
      num("EpicServeLevel", EpicServeLevel, 0).within(0, epicServeLevels),
      num("EpicServePrice", EpicServePrice, 20),
      num("EpicServeBoost", EpicServeBoost, 1),
  });

  // This field names its own routine with by(), because the routine set above it is the one for
  // the gem upgrades.
  t.add(pernamentMultipliers, scalars(), {
      num("PernamentMultiplier", PernamentMultiplier, 1).by(R::scr_pernamentMultipliers),
  });

  t.routine(R::scr_createManagers);
  t.add(managers, scalars(), {
      num("GeneralManagerLv", GeneralManagerLv, 0).within(0, farCeiling),
      num("GeneralManagerOfflineTime", GeneralManagerOfflineTime, 0).within(0, farCeiling),
  });
  // The hours come with the levels bought: a file holds no more than its level gives.
  t.holdWhenLoaded([this] {
    // The ladder takes whole levels, so a loaded 2.7 counts as level 2 here; GeneralManagerLv
    // itself is not rounded.
    const int level = int(std::floor(GeneralManagerLv));
    // The field holds only the hours gained above level 0, so the base is subtracted. If the
    // ladder gave 2 hours at level 0 and 5 at the loaded level, the limit would be 3; at level 0
    // it is 0. A smaller stored value stays as it is.
    GeneralManagerOfflineTime =
        std::min(GeneralManagerOfflineTime, double(managerLimitHours(level) - managerLimitHours(0)));
  });
}
