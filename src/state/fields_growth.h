#pragma once
// Fields of marketing, renovation, the gem upgrades, the permanent income multiplier and
// the general manager.
#include "state/field_table.h"

struct GrowthFields {
  // scr_createMarketing
  PerHotel BrandImageBarLv{}, BrandImageBarLvLimit{}, MarketingRank{};
  double PremiumCampaignBonus = 0, PremiumCampaignOn = 0, PremiumCampaignType = 0;
  double PremiumAdMins = 0, PremiumAdSecs = 0;

  // scr_createPrestige
  PerHotel prestigeMoney{}, prestigeMoneyMonada{};
  PerHotel PrestigeLevel{}, PrestigeProfitGet{}, hotelStars{};
  PerHotel PrestigePriceInc{}, PrestigePriceIncDec{}, PrestigePriceCap{};
  PerHotel PrestigeBuilding{};
  PerHotel PrestigeHours{}, PrestigeMins{}, PrestigeSecs{};
  PerHotel PrestigeHoursMax{}, PrestigeMinsMax{}, PrestigeSecsMax{};
  PerHotel PrestigeAchievements{};
  double PrestigedTimes = 0, CurHotelSkinBar = 0, MaxHotelSkinBar = 0;
  double MaxPrestigeSkins = 0;

  // scr_createEpicUpgrades: the per-floor rows are set and saved for hotel 1 only.
  double UnlockedEpicUpgrades = 0;
  PerHotelFloor EpicUpgradeMoneyBoost{}, EpicUpgradeMoneyBoostNext{}, epicUpgradesLevel{},
      EpicUpgradesPrice{};
  PerHotelFloor EpicServeBar{}, EpicServeLevel{}, EpicServePrice{}, EpicServeBoost{};

  // scr_pernamentMultipliers
  double PernamentMultiplier = 0;

  // scr_createManagers
  double GeneralManagerLv = 0, GeneralManagerOfflineTime = 0;

  void describe(FieldTable& t);
};
