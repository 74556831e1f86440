// Hand-laid tables: kept as they are laid out.
// clang-format off
#include "state/fields_attack.h"

#include <algorithm>
#include <tuple>

#include "state/tiered_amount.h"

namespace {
// Enters the members of AttackFields in the field table, each with its save key stem, its default
// and, where needed, the range a loaded number is held to. Each routine() call names the defaults
// routine for the groups added after it, while the family of each group decides separately whether
// and where it is saved. One rule left with holdWhenLoaded mends electricity and its prices after
// loading, because their bounds depend on more than one value. The table and that rule keep
// addresses inside this object, so it must stay in place while they are used.
constexpr double lastCrownRank = 29;  // crown ranks run from 0, "Unranked"
}  // namespace

void AttackFields::describe(FieldTable& t) {
  using enum Family;
  using R = Routine;

  t.routine(R::scr_attackMode);
  // Unsaved groups still get their defaults from the current routine; they only stay out of the
  // save file.
  t.add(notSaved, scalars(), {
      num("AvailableLootM", AvailableLootM, 1),
      num("AvailableLootMonada", AvailableLootMonada, 1),
      num("ActualLootM", ActualLootM, 0),
      num("ActualLootMonada", ActualLootMonada, 0),
      num("GoldPerMin", GoldPerMin, 0),
      num("GoldPerMinMonada", GoldPerMinMonada, 0),
      text("RankText", RankText, "Unranked"),
  });
  // A range with equal ends pins the value: whatever the file holds, maxCrowns loads as 100 and
  // HammerBarLvNext as 25. Each default must lie inside its own range, or problems() reports it.
  t.add(attackMode, scalars(), {
      num("AttackEnemyPrice", AttackEnemyPrice, 100),
      num("AttackEnemyPriceMonada", AttackEnemyPriceMonada, 0),
      num("EnemyPowerMultiplier", EnemyPowerMultiplier, 0).within(0, farCeiling),
      num("TutorialAttack", TutorialAttack, 1),
      num("myAttackRank", myAttackRank, 0),
      num("myCrowns", myCrowns, 0).within(0, 99),  // within the rank: what a step leaves
      num("myActualCrowns", myActualCrowns, 0),
      num("maxCrowns", maxCrowns, 100).within(100, 100),
      num("myCrownsBar", myCrownsBar, 0),
      num("myCrownsBarMax", myCrownsBarMax, 200),
      // Ranks past the table keep counting (shown without a name), so only a far ceiling.
      num("myCrownsRank", myCrownsRank, 0).within(0, farCeiling),
      num("HammerSkin", HammerSkin, 1).within(1, hammerSkins),
      num("HammerBarLv", HammerBarLv, 1).within(0, hammerBarLength),
      num("HammerBarLvNext", HammerBarLvNext, hammerBarLength).within(hammerBarLength, hammerBarLength),
      num("HammerLv", HammerLv, 1).within(1, farCeiling),
      num("HammerLvNext", HammerLvNext, hammerBarLength).within(hammerBarLength, farCeiling),
      num("CanGetAttackStarsGift", CanGetAttackStarsGift, 0),
  });
  // The stakes default to 1 because their range starts there. A loaded stake of 120 becomes 99,
  // which keeps a single battle below a whole rank.
  t.add(attackMode, scalars(), {
      num("PendingBattle", PendingBattle, 0).within(0, 1),
      num("PendingBattleStars", PendingBattleStars, 0).within(0, 3),
      num("PendingCrownsGet", PendingCrownsGet, fewestCrownsAtStake).within(fewestCrownsAtStake, mostCrownsAtStake),
      num("PendingCrownsLose", PendingCrownsLose, fewestCrownsAtStake).within(fewestCrownsAtStake, mostCrownsAtStake),
  });
  // Kept out of the save, unlike the pending battle it tells of, so it starts at 0 in each run.
  t.add(notSaved, scalars(), {
      num("BattleCountedToast", BattleCountedToast, 0),
  });

  t.routine(R::scr_createElectric);
  // Power starts equal to its limit, so a new game begins fully charged. The prices carry no range
  // here: a value means little without its tier, as the first bolt price of 1.5 at tier 2 shows,
  // so the rule below judges the two together.
  t.add(electric, scalars(), {
      num("ElectricPower", ElectricPower, firstElectricLimit).within(0, farCeiling),
      num("ElectricPowerMonada", ElectricPowerMonada, 0).within(0, 0),
      num("ElectricityPerSec", ElectricityPerSec, firstElectricityPerSec)
          .within(firstElectricityPerSec, farCeiling),
      num("ElectricLimit", ElectricLimit, firstElectricLimit).within(firstElectricLimit, farCeiling),
      num("ElectricLimitMonada", ElectricLimitMonada, 0).within(0, 0),
      num("ElectricGeneratorPrice", ElectricGeneratorPrice, firstGeneratorPrice.value),
      num("ElectricGeneratorPriceMonada", ElectricGeneratorPriceMonada, firstGeneratorPrice.tier),
      num("ElectricLimitPrice", ElectricLimitPrice, firstLimitPrice.value),
      num("ElectricLimitPriceMonada", ElectricLimitPriceMonada, firstLimitPrice.tier),
      num("LightningBoltPrice", LightningBoltPrice, firstBoltPrice.value),
      num("LightningBoltPriceMonada", LightningBoltPriceMonada, firstBoltPrice.tier),
      num("LightningBoltDamage", LightningBoltDamage, firstBoltDamage).within(firstBoltDamage, farCeiling),
  });
  // Electricity never exceeds its limit, and a price only ever grows from its first one.
  t.holdWhenLoaded([this] {
    // ElectricLimit has already been held to at least 100 by now, so the cap is usable. A loaded
    // power of 900 with a limit of 250 becomes 250.
    ElectricPower = std::min(ElectricPower, ElectricLimit);
    using Price = std::tuple<double*, double*, FirstPrice>;
    // The rows hold the members' addresses, so the loop writes to the members although it copies
    // each row.
    const Price prices[] = {
        {&ElectricGeneratorPrice, &ElectricGeneratorPriceMonada, firstGeneratorPrice},
        {&ElectricLimitPrice, &ElectricLimitPriceMonada, firstLimitPrice},
        {&LightningBoltPrice, &LightningBoltPriceMonada, firstBoltPrice},
    };
    // Written as not greater than zero so that NaN is caught along with zero and negative values.
    // Value and tier are reset together, since a value from one price beside the tier of another
    // would make a third price.
    for (auto [value, tier, first] : prices)
      if (!(*value > 0) || !tieredCanBuy(*value, *tier, first.value, first.tier)) {
        *value = first.value;
        *tier = first.tier;
      }
  });

  t.routine(R::scr_Clan);
  t.add(clan, scalars(), {
      text("myName", myName, "Guest12538"),
      num("myIcon", myIcon, 0),
  });

  t.routine(R::scr_pvpLeaderboards);
  // TotalPvPNames holds the last row index, 19, not the number of rows, which is 20 with the
  // player's row 0.
  t.add(notSaved, scalars(), {
      num("TotalPvPNames", TotalPvPNames, lastLeaderboardRow),
      num("TotalPvpNamesShow", TotalPvpNamesShow, 4),
  });
  t.add(pvpLeaderboards, scalars(), {
      num("PvPNamesSet", PvPNamesSet, 0),
      num("PvPLeaderboardNameSort", PvPLeaderboardNameSort, 1).asText(),
  });
  // The rows have a group of their own because a scalar may not stand in a looped group. Keys run
  // row by row: the five fields of row 0, then those of row 1. By default each row's actual
  // ranking is its own index, so row 7 gets 7, and the range allows 20, one past the last row.
  t.add(pvpLeaderboards, each(0, lastLeaderboardRow), {
      text("PvPLeaderboardName", PvPLeaderboardName, ""),
      num("PvPLeaderboardCrowns", PvPLeaderboardCrowns, 0),
      num("PvPLeaderboardRank", PvPLeaderboardRank, 1).within(0, lastCrownRank),
      num("PvpLeaderboardActualRanking", PvpLeaderboardActualRanking, Default::indexItself())
          .within(0, lastLeaderboardRow + 1),
      num("InitialRankingSorted", InitialRankingSorted, 0),
  });
  t.add(pvpLeaderboards, scalars(), {
      num("ScalePvPLeaderboardLastDate", ScalePvPLeaderboardLastDate, 0),
  });

  t.routine(R::scr_gotAttacked);
  t.add(gotAttacked, scalars(), {
      num("TotalSaveDate", TotalSaveDate, 0),
      num("ActiveShield", ActiveShield, 0),
      num("CanChangeShieldEndDate", CanChangeShieldEndDate, 0),
      num("ShieldDaysAddition", ShieldDaysAddition, 0),
      num("Shield_year", Shield_year, 0),
      num("Shield_month", Shield_month, 0),
      num("Shield_day", Shield_day, 0),
      num("Shield_hour", Shield_hour, 0),
      num("Shield_minute", Shield_minute, 0),
      num("Shield_second", Shield_second, 0),
      num("ShieldEndingDate", ShieldEndingDate, 0),
  });
  // The arrays have four elements, but the walk covers kinds 1 to 3, so element 0 is neither set
  // by a routine nor saved.
  t.add(gotAttacked, each(1, shieldKinds), {
      num("ShieldBuyIsOnCooldown", ShieldBuyIsOnCooldown, 0),
      num("SetShieldCD", SetShieldCD, 0),
      num("ShieldCD_year", ShieldCD_year, 0),
      num("ShieldCD_month", ShieldCD_month, 0),
      num("ShieldCD_day", ShieldCD_day, 0),
      num("ShieldCD_hour", ShieldCD_hour, 0),
      num("ShieldCD_min", ShieldCD_min, 0),
      num("ShieldBuyCooldownEndDate", ShieldBuyCooldownEndDate, 0),
  });
  // Holding the count to 3 keeps a loaded value within the raid rows described next.
  t.add(gotAttacked, scalars(), {
      num("RaidsToShow", RaidsToShow, 0).within(0, raidPanelRows),
  });
  t.add(gotAttacked, each(1, raidPanelRows), {
      text("RaidName", RaidName, ""),
      num("RaidDefended", RaidDefended, 0).within(0, 1),
      num("RaidStars", RaidStars, 0).within(0, 3),
      num("RaidCrowns", RaidCrowns, 0),
      num("RaidMoneyLost", RaidMoneyLost, 0),
      num("RaidMoneyLostMonada", RaidMoneyLostMonada, 0),
  });
  t.add(notSaved, scalars(), {
      num("DrawShield_Days", DrawShield_Days, 0),
      num("DrawShield_Hours", DrawShield_Hours, 0),
      num("DrawShield_Mins", DrawShield_Mins, 0),
      num("TotalShields", TotalShields, shieldKinds),
  });
  t.add(notSaved, each(1, shieldKinds), {
      num("DrawShieldCD_Days", DrawShieldCD_Days, 0),
      num("DrawShieldCD_Hours", DrawShieldCD_Hours, 0),
      num("DrawShieldCD_Mins", DrawShieldCD_Mins, 0),
  });
}
