/*
 * Holds the player's progress state as plain numbers and texts, with describe() entering the
 * members in a FieldTable under their names, start values and ranges. The four constants size the
 * arrays and also set the index ranges in describe(), so storage and table change together.
 * Members start at 0 here and get their real start values through the table. Indexed groups count
 * from 1, except those per floor, which use the floor number.
 */
#pragma once
// Fields of achievements (a a kind 1..18), the first tutorials, the unlock and tutorial
// flags, the daily rewards, the season pass (t a tier 1..15, s an item slot 1..3) and the
// play statistics (p a pack number 1..15).
#include <string>

#include "state/field_table.h"

// Raising this also calls for new entries in the tables of first targets and steps that describe()
// reads by kind.
constexpr int achievementKinds = 18;
constexpr int seasonTiers = 15;
constexpr int seasonItemSlots = 3;
constexpr int packNumbers = 15;

struct JourneyFields {
  // scr_createAchievements
  double TotalStarsGain = 0, TotalAchievements = 0, AchievementsUnlocked = 0;
  double AchievementMedals = 0, AchievementMedalsMax = 0;
  // All six arrays share the kind number as index, so one kind's progress, target, step and level
  // sit at the same place in each.
  Upto<achievementKinds> CurrentAchievementProgress{}, CurrentAchievementProgressMax{}, AchievementIncRate{},
      AchievementLv{}, ShowAchievement{}, AchievementPiggyLv{};
  // Maps a floor to its achievement kind; it is set from a constant table and not saved.
  PerFloor AchFloorUpgradeAchID{};
  double ServeCustomerAchId = 0, CustomersVisitedAchId = 0, BrandImageAchId = 0, AdCampaignsLaunchedAchId = 0,
         BirdAchId = 0, TotalFloorsBuildAchId = 0, PrestigeAchId = 0, AchBuildingRankUpgradeAchID = 0,
         DiamondEarnFromAdsAchId = 0, TotalAdsWatchedAchId = 0;
  double AchBuildingRankUpgrade = 0;
  double TotalCustomersServed = 0, BirdsTapped = 0, UpdatedBrandImage = 0;
  double TotalFloorsBuild = 0, AdCampaignsLaunched = 0, CustomersVisited = 0;
  // The saved value per floor, indexed by floor, while the similarly named array above holds ids.
  PerFloor AchFloorUpgradeAch{};
  double DiamondEarnFromAds = 0, TotalAdsWatched = 0;

  // scr_createTutorials
  double CompletedFirstTutorial = 0, DurationTutorial = 0, BuildingButtonTutorial = 0;
  double PrestigeButtonTutorial = 0, BoostersTutorial = 0, EpicUpgradesTutorial = 0;
  double TheEpicUpgradeTutorial = 0, EarlyRanksTutorial = 0, AscesionTutorialVar = 0;
  double UpgradeButtonPresses = 0;

  // scr_newTutorials
  double FirstFloorBuildTutorial = 0, FirstQuestCompleteArrow = 0, MarketingLock = 0;
  double ElectricityFeelShow = 0, AttackLocked = 0, FirstLightningTutorial = 0;
  double ElectricAttackTutorialVar = 0, ElectricUpgradesLock = 0, NameAskTutorial = 0;
  double FirstGiftChestTutorial = 0, InAttackTutorialVar = 0, ShopUnlocked = 0;
  double CanShowArtifactIcon = 0, UnlockInventory = 0, AttackTutorialButtonPresses = 0;
  double AttackIsUnlocked = 0, ShieldUIIsOn = 0;

  // scr_masterDailys
  double DailyRewardsUnlocked = 0, CountdownIsLive = 0, CanReceiveDailyReward = 0;
  double DailyRewardsReceived = 0, TotalDailyRewardsReceived = 0;

  // scr_seasonPass
  double SeasonPassOn = 0, SeasonStars = 0, TotalSeasonStars = 0, TotalSeasonRewards = 0;
  Upto<seasonTiers> SeasonPassRewardGot{}, GoldSeasonPassRewardGot{};
  double RewardTiersUnlocked = 0;
  // Parts of one clock; they have to be read and changed together.
  double SeasonPassDays = 0, SeasonPassHours = 0, SeasonPassMins = 0;
  double SeasonPassAllRewards = 0, CanSetSeasonRewards = 0;
  // Indexed by tier, then slot. The extra row lets tier 15 be used directly as an index; row 0
  // stays out of the table.
  std::array<TextUpto<seasonItemSlots>, seasonTiers + 1> SeasonItemSpr;
  // Has the same shape as SeasonItemSpr, so the same pair of indexes finds an item's text and its
  // amount.
  std::array<Upto<seasonItemSlots>, seasonTiers + 1> SeasonItemAmount{};

  // scr_createAnalyze
  double TotalAdsIHaveWatched = 0, TotalBattlesPlayed = 0, TotalBattlesWon = 0, TotalBattlesLost = 0;
  double TotalLoginTimes = 0, TotalGemsGained = 0, TotalGemsSpend = 0, TotalIAPs = 0;
  // Indexed by pack number from 1, unlike TotalIAPs, which is a single fixed number.
  Upto<packNumbers> TotalIAPsBought{};

  void describe(FieldTable& t);
};
