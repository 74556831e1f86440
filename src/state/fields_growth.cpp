#include "state/fields_growth.h"

void GrowthFields::describe(FieldTable& t) {
  using enum Family;
  using R = Routine;

  t.routine(R::scr_createMarketing);
  t.add(marketing, hotels(allHotels, currentHotel, {0, 1}), {
      num("BrandImageBarLv", BrandImageBarLv, 1),
      num("BrandImageBarLvLimit", BrandImageBarLvLimit, 50),
      num("MarketingRank", MarketingRank, 1),
  });
  t.add(marketing, scalars(), {
      num("PremiumCampaignBonus", PremiumCampaignBonus, 1),
      num("PremiumCampaignOn", PremiumCampaignOn, 0),
      num("PremiumCampaignType", PremiumCampaignType, 1),
      num("PremiumAdMins", PremiumAdMins, 4),
      num("PremiumAdSecs", PremiumAdSecs, 59),
  });

  t.routine(R::scr_createPrestige);
  t.add(prestige, hotels(allHotels, currentHotel, allHotels), {
      num("prestigeMoney", prestigeMoney, 1),
      num("prestigeMoneyMonada", prestigeMoneyMonada, 4),
      num("PrestigeLevel", PrestigeLevel, 1),
      num("PrestigeProfitGet", PrestigeProfitGet, 1),
      num("hotelStars", hotelStars, 0),
      num("PrestigePriceInc", PrestigePriceInc, 110),
      num("PrestigePriceIncDec", PrestigePriceIncDec, 1),
      num("PrestigePriceCap", PrestigePriceCap, 90),
      num("PrestigeBuilding", PrestigeBuilding, 0),
      num("PrestigeHours", PrestigeHours, 0),
      num("PrestigeMins", PrestigeMins, 0),
      num("PrestigeSecs", PrestigeSecs, 0),
      num("PrestigeHoursMax", PrestigeHoursMax, 0),
      num("PrestigeMinsMax", PrestigeMinsMax, 0),
      num("PrestigeSecsMax", PrestigeSecsMax, 0),
      num("PrestigeAchievements", PrestigeAchievements, 15),
  });
  t.add(prestige, scalars(), {
      num("PrestigedTimes", PrestigedTimes, 0),
      num("CurHotelSkinBar", CurHotelSkinBar, 0),
      num("MaxHotelSkinBar", MaxHotelSkinBar, 3),
  });
  t.add(notSaved, scalars(), {num("MaxPrestigeSkins", MaxPrestigeSkins, 6)});

  t.routine(R::scr_createEpicUpgrades);
  t.add(epicUpgrades, scalars(), {num("UnlockedEpicUpgrades", UnlockedEpicUpgrades, 0)});
  t.add(epicUpgrades, hotelFloors(currentHotel, currentHotel, currentHotel), {
      num("EpicUpgradeMoneyBoost", EpicUpgradeMoneyBoost, 1),
      num("EpicUpgradeMoneyBoostNext", EpicUpgradeMoneyBoostNext, 10),
      num("EpicUpgradesPrice", EpicUpgradesPrice, 150),
      num("epicUpgradesLevel", epicUpgradesLevel, 0),
      num("EpicServeBar", EpicServeBar, 0),
      num("EpicServeLevel", EpicServeLevel, 0),
      num("EpicServePrice", EpicServePrice, 20),
      num("EpicServeBoost", EpicServeBoost, 1),
  });

  t.add(pernamentMultipliers, scalars(), {
      num("PernamentMultiplier", PernamentMultiplier, 1).by(R::scr_pernamentMultipliers),
  });

  t.routine(R::scr_createManagers);
  t.add(managers, scalars(), {
      num("GeneralManagerLv", GeneralManagerLv, 0),
      num("GeneralManagerOfflineTime", GeneralManagerOfflineTime, 0),
  });
}
