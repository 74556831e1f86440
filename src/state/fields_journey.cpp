// Hand-laid tables: kept as they are laid out.
// clang-format off
#include "state/fields_journey.h"

#include "state/achievement_kinds.h"

namespace {
// Medals that open the achievement chest, and the days of the daily-reward cycle.
constexpr double medalsPerChest = 10, dailyRewardDays = 7;
}  // namespace

// Most entries here have no range, so their loaded values get no limit from this table; within()
// stands where a value is a position, a clock part or a bounded count.
void JourneyFields::describe(FieldTable& t) {
  using enum Family;
  using R = Routine;
  using D = Default;

  t.routine(R::scr_createAchievements);
  // The medal maximum has equal lower and upper limits, so whatever number a file holds, it loads
  // as 10: a stored 25 becomes 10. A change to medalsPerChest therefore reaches existing saves
  // too. The medals themselves are not cut to this maximum.
  t.add(achievements, scalars(), {
      num("TotalStarsGain", TotalStarsGain, 0),
      num("AchievementsUnlocked", AchievementsUnlocked, 0),
      num("AchievementMedals", AchievementMedals, 0),
      num("AchievementMedalsMax", AchievementMedalsMax, medalsPerChest).within(medalsPerChest, medalsPerChest),
  });
  // First targets and steps are looked up by kind number, so their tables must be laid out in the
  // same order as the ids below. AchievementLv starts at 1 and AchievementPiggyLv at 0, so the
  // first level does not begin as already put into the piggy bank.
  t.add(achievements, each(1, achievementKinds), {
      num("CurrentAchievementProgress", CurrentAchievementProgress, 0),
      num("CurrentAchievementProgressMax", CurrentAchievementProgressMax, D::byIndex(achievementFirstTargets)),
      num("AchievementIncRate", AchievementIncRate, D::byIndex(achievementSteps)),
      num("AchievementLv", AchievementLv, 1),
      num("ShowAchievement", ShowAchievement, 0),
      // The last level of each kind whose completion went into the piggy bank; any value
      // is safe: the mark is only compared with the level.
      num("AchievementPiggyLv", AchievementPiggyLv, 0),
  });
  t.add(achievements, scalars(), {
      num("TotalCustomersServed", TotalCustomersServed, 0),
      num("BirdsTapped", BirdsTapped, 0),
      num("UpdatedBrandImage", UpdatedBrandImage, 0),
      num("TotalFloorsBuild", TotalFloorsBuild, 0),
      num("AdCampaignsLaunched", AdCampaignsLaunched, 0),
      num("CustomersVisited", CustomersVisited, 0),
  });
  // One value per floor, so it is indexed by floor number and not by achievement kind;
  // AchFloorUpgradeAchID below gives the kind for a floor.
  t.add(achievements, each(floors.first, floors.last), {num("AchFloorUpgradeAch", AchFloorUpgradeAch, 0)});
  t.add(achievements, scalars(), {
      num("AchBuildingRankUpgrade", AchBuildingRankUpgrade, 0),
      num("DiamondEarnFromAds", DiamondEarnFromAds, 0),
      num("TotalAdsWatched", TotalAdsWatched, 0),
  });
  // These ids are indexes into the per-kind arrays above. They are not saved but the progress is,
  // stored by kind, so renumbering an id would make it point at another kind's saved progress. The
  // ten ids here leave 3 to 6 and 15 to 18 of the 18 kinds.
  t.add(notSaved, scalars(), {
      num("TotalAchievements", TotalAchievements, achievementKinds),
      num("ServeCustomerAchId", ServeCustomerAchId, 1),
      num("CustomersVisitedAchId", CustomersVisitedAchId, 2),
      num("BrandImageAchId", BrandImageAchId, 7),
      num("AdCampaignsLaunchedAchId", AdCampaignsLaunchedAchId, 8),
      num("BirdAchId", BirdAchId, 9),
      num("TotalFloorsBuildAchId", TotalFloorsBuildAchId, 10),
      num("PrestigeAchId", PrestigeAchId, 11),
      num("AchBuildingRankUpgradeAchID", AchBuildingRankUpgradeAchID, 12),
      num("DiamondEarnFromAdsAchId", DiamondEarnFromAdsAchId, 13),
      num("TotalAdsWatchedAchId", TotalAdsWatchedAchId, 14),
  });
  // The floors' ids come from a table by floor number because they need not follow one another.
  t.add(notSaved, each(floors.first, floors.last), {
      num("AchFloorUpgradeAchID", AchFloorUpgradeAchID, D::byIndex(achievementIdOfFloor)),
  });

  t.routine(R::scr_createTutorials);
  // The start values differ: DurationTutorial and EarlyRanksTutorial begin at 1, the others at 0.
  // Check this table before taking 0 as the untouched state of a flag.
  t.add(tutorials, scalars(), {
      num("CompletedFirstTutorial", CompletedFirstTutorial, 0),
      num("DurationTutorial", DurationTutorial, 1),
      num("BuildingButtonTutorial", BuildingButtonTutorial, 0),
      num("PrestigeButtonTutorial", PrestigeButtonTutorial, 0),
      num("BoostersTutorial", BoostersTutorial, 0),
      num("EpicUpgradesTutorial", EpicUpgradesTutorial, 0),
      num("TheEpicUpgradeTutorial", TheEpicUpgradeTutorial, 0),
      num("EarlyRanksTutorial", EarlyRanksTutorial, 1),
      num("AscesionTutorialVar", AscesionTutorialVar, 0),
      num("UpgradeButtonPresses", UpgradeButtonPresses, 0),
  });

  t.routine(R::scr_newTutorials);
  // Several flags start at 1, AttackLocked among them, so here too 0 is not a common start.
  // ElectricUpgradesLock is no plain switch: its range admits 0, 1 and 2. InAttackTutorialVar is
  // read from a key that differs from its own name, so a search for the member's name alone misses
  // that key.
  t.add(newTutorials, scalars(), {
      num("FirstFloorBuildTutorial", FirstFloorBuildTutorial, 1),
      num("FirstQuestCompleteArrow", FirstQuestCompleteArrow, 1),
      num("MarketingLock", MarketingLock, 0),
      num("ElectricityFeelShow", ElectricityFeelShow, 0),
      num("AttackLocked", AttackLocked, 1),
      num("FirstLightningTutorial", FirstLightningTutorial, 1),
      num("ElectricAttackTutorialVar", ElectricAttackTutorialVar, 1),
      num("ElectricUpgradesLock", ElectricUpgradesLock, 0).within(0, 2),
      num("NameAskTutorial", NameAskTutorial, 1),
      num("FirstGiftChestTutorial", FirstGiftChestTutorial, 0),
      // Only the first battle writes the key it is read from (writeInAttackTutorial).
      num("InAttackTutorialVar", InAttackTutorialVar, 1).readFrom("InAttackTutorial"),
      num("ShopUnlocked", ShopUnlocked, 0),
      num("CanShowArtifactIcon", CanShowArtifactIcon, 0),
      num("UnlockInventory", UnlockInventory, 0),
      num("AttackTutorialButtonPresses", AttackTutorialButtonPresses, 50),
      num("AttackIsUnlocked", AttackIsUnlocked, 0),
      num("ShieldUIIsOn", ShieldUIIsOn, 0),
  });

  t.routine(R::scr_masterDailys);
  // DailyRewardsReceived is the place in the seven-day cycle, held to 0..6, so a loaded 7 becomes
  // 6. TotalDailyRewardsReceived is kept apart and has no such limit.
  t.add(dailyRewards, scalars(), {
      num("DailyRewardsUnlocked", DailyRewardsUnlocked, 0),
      num("CountdownIsLive", CountdownIsLive, 0),
      num("CanReceiveDailyReward", CanReceiveDailyReward, 0),
      num("DailyRewardsReceived", DailyRewardsReceived, 0).within(0, dailyRewardDays - 1),
      num("TotalDailyRewardsReceived", TotalDailyRewardsReceived, 0),
  });

  t.routine(R::scr_seasonPass);
  // The current and the total stars both start at 20, so they agree in a new game. Each is held at
  // 0 or more on its own.
  t.add(seasonPass, scalars(), {
      num("SeasonPassOn", SeasonPassOn, 0),
      num("SeasonStars", SeasonStars, 20).within(0, farCeiling),
      num("TotalSeasonStars", TotalSeasonStars, 20).within(0, farCeiling),
  });
  // Each tier has two separate marks, one ordinary and one gold, so one can be set without the
  // other.
  t.add(seasonPass, each(1, seasonTiers), {
      num("SeasonPassRewardGot", SeasonPassRewardGot, 0),
      num("GoldSeasonPassRewardGot", GoldSeasonPassRewardGot, 0),
  });
  // The clock starts at 1 day, 23 hours and 59 minutes, which is also the longest time its ranges
  // allow; it has no seconds field. RewardTiersUnlocked starts at 1, though its range admits 0,
  // and its top follows seasonTiers.
  t.add(seasonPass, scalars(), {
      num("RewardTiersUnlocked", RewardTiersUnlocked, 1).within(0, seasonTiers),
      num("SeasonPassDays", SeasonPassDays, 1).within(0, 1),
      num("SeasonPassHours", SeasonPassHours, 23).within(0, 23),
      num("SeasonPassMins", SeasonPassMins, 59).within(0, 59),
      num("SeasonPassAllRewards", SeasonPassAllRewards, 0),
      num("CanSetSeasonRewards", CanSetSeasonRewards, 1),
  });
  // The first range is the tier and the second the slot within it, giving 15 times 3, or 45 pairs.
  // A pair's text and amount belong together and must be written under the same two indexes.
  t.add(seasonPass, each2({1, seasonTiers}, {1, seasonItemSlots}), {
      text("SeasonItemSpr", SeasonItemSpr, ""),
      num("SeasonItemAmount", SeasonItemAmount, 0).within(0, farCeiling),
  });
  // The value comes from seasonTiers, so it cannot drift from the ranges used above.
  t.add(notSaved, scalars(), {num("TotalSeasonRewards", TotalSeasonRewards, seasonTiers)});

  t.routine(R::scr_createAnalyze);
  // TotalGemsGained starts at 500 and TotalGemsSpend at 0, so the difference between them is 500
  // in a new game, not 0.
  t.add(analyze, scalars(), {
      num("TotalAdsIHaveWatched", TotalAdsIHaveWatched, 0),
      num("TotalBattlesPlayed", TotalBattlesPlayed, 0),
      num("TotalBattlesWon", TotalBattlesWon, 0),
      num("TotalBattlesLost", TotalBattlesLost, 0),
      num("TotalLoginTimes", TotalLoginTimes, 0),
      num("TotalGemsGained", TotalGemsGained, 500),
      num("TotalGemsSpend", TotalGemsSpend, 0),
  });
  // Purchases are counted per pack number, so the numbers must stay stable: a renumbered pack
  // would take over another pack's saved count.
  t.add(analyze, each(1, packNumbers), {num("TotalIAPsBought", TotalIAPsBought, 0)});
  // This is the highest pack number, 15, and not a sum of the purchases counted above.
  t.add(notSaved, scalars(), {num("TotalIAPs", TotalIAPs, packNumbers)});
}
