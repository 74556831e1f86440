#pragma once
// Fields of attack mode: battle loot, opponent difficulty, crowns, the hammer, electricity,
// the player's name and icon, the generated leaderboard (r a row 0..19, row 0 the player),
// raids while away (r a row 1..3 of the raids panel) and shields (i a shield kind 1..3).
#include <string>

#include "state/field_table.h"

constexpr int lastLeaderboardRow = 19;
constexpr int shieldKinds = 3;
constexpr int raidPanelRows = 3;

// The hammer of the lightning upgrade: five pictures, the next one every 25 levels.
constexpr int hammerSkins = 5;
constexpr double hammerBarLength = 25;

// Electricity as a new game has it, and the first prices of its upgrades (value, tier).
constexpr double firstElectricLimit = 100, firstElectricityPerSec = 0.4875, firstBoltDamage = 38;
struct FirstPrice {
  double value, tier;
};
constexpr FirstPrice firstGeneratorPrice{500000, 0}, firstLimitPrice{100000, 0}, firstBoltPrice{1.5, 2};

// Crowns a battle can win or lose: no single change reaches a whole rank of 100.
constexpr double fewestCrownsAtStake = 1, mostCrownsAtStake = 99;

struct AttackFields {
  // scr_attackMode
  double AvailableLootM = 0, AvailableLootMonada = 0;
  double ActualLootM = 0, ActualLootMonada = 0;
  double GoldPerMin = 0, GoldPerMinMonada = 0;  // the income per minute copied at departure
  double AttackEnemyPrice = 0, AttackEnemyPriceMonada = 0;
  double EnemyPowerMultiplier = 0, TutorialAttack = 0, myAttackRank = 0;
  double myCrowns = 0, myActualCrowns = 0, maxCrowns = 0;
  double myCrownsBar = 0, myCrownsBarMax = 0, myCrownsRank = 0;
  double HammerSkin = 0, HammerBarLv = 0, HammerBarLvNext = 0, HammerLv = 0, HammerLvNext = 0;
  std::string RankText;
  double CanGetAttackStarsGift = 0;
  // A battle struck and not yet booked (1), with its stars so far and its stakes, so that a
  // game closed before the end has it booked at the next start; BattleCountedToast tells the
  // play screen that such a battle was booked.
  double PendingBattle = 0, PendingBattleStars = 0, PendingCrownsGet = 0, PendingCrownsLose = 0;
  double BattleCountedToast = 0;

  // scr_createElectric
  double ElectricPower = 0, ElectricPowerMonada = 0, ElectricityPerSec = 0;
  double ElectricLimit = 0, ElectricLimitMonada = 0;
  double ElectricGeneratorPrice = 0, ElectricGeneratorPriceMonada = 0;
  double ElectricLimitPrice = 0, ElectricLimitPriceMonada = 0;
  double LightningBoltPrice = 0, LightningBoltPriceMonada = 0;
  double LightningBoltDamage = 0;

  // scr_Clan
  std::string myName;
  double myIcon = 0;

  // scr_pvpLeaderboards
  double PvPNamesSet = 0, TotalPvPNames = 0, TotalPvpNamesShow = 0, PvPLeaderboardNameSort = 0;
  TextUpto<lastLeaderboardRow> PvPLeaderboardName;
  Upto<lastLeaderboardRow> PvPLeaderboardCrowns{}, PvPLeaderboardRank{}, PvpLeaderboardActualRanking{},
      InitialRankingSorted{};
  double ScalePvPLeaderboardLastDate = 0;

  // scr_gotAttacked
  double TotalSaveDate = 0, ActiveShield = 0, CanChangeShieldEndDate = 0, ShieldDaysAddition = 0;
  double Shield_year = 0, Shield_month = 0, Shield_day = 0;
  double Shield_hour = 0, Shield_minute = 0, Shield_second = 0;
  double DrawShield_Days = 0, DrawShield_Hours = 0, DrawShield_Mins = 0;
  double ShieldEndingDate = 0, TotalShields = 0;
  Upto<shieldKinds> ShieldBuyIsOnCooldown{}, SetShieldCD{};
  Upto<shieldKinds> ShieldCD_year{}, ShieldCD_month{}, ShieldCD_day{}, ShieldCD_hour{}, ShieldCD_min{};
  Upto<shieldKinds> ShieldBuyCooldownEndDate{};
  Upto<shieldKinds> DrawShieldCD_Days{}, DrawShieldCD_Hours{}, DrawShieldCD_Mins{};
  // The raids played out at a return and kept until the raids panel's OK: their count and
  // rows (attacker, held or not, stars, crowns won or lost, money lost).
  double RaidsToShow = 0;
  TextUpto<raidPanelRows> RaidName;
  Upto<raidPanelRows> RaidDefended{}, RaidStars{}, RaidCrowns{}, RaidMoneyLost{}, RaidMoneyLostMonada{};

  void describe(FieldTable& t);
};
