// Damaged electricity keys in the save file load into what play can reach: electricity
// within its limit, rates, limits and damage no lower than a new game's, prices no lower
// than their first, the hammer within its five pictures and 25-level bar.
#include <gtest/gtest.h>

#include <string>

#include "harness/game_harness.h"
#include "harness/loaded_lines.h"
#include "state/controller.h"
#include "state/state_test_support.h"

namespace {

// Loads a save made of one or two damaged lines and compares a single controller field with the
// value it must be repaired to. The one test body serves all the cases, so a new key needs only a
// row with its lines, a getter and the wanted value. Keys left out of the lines take a new game's
// values, which is why electricity of 500 comes back as 100.
class DamagedElectricityKeys : public testing::TestWithParam<DamagedKeyCase> {};

TEST_P(DamagedElectricityKeys, LoadIntoWhatPlayCanReach) {
  EXPECT_EQ(loadedFromLines(GetParam().file, GetParam().got), GetParam().want);
}

double power(const Controller& c) { return c.ElectricPower; }
// A price is a pair of value and tier, and damage to either half can change the other, so each
// half has its own getter.
double generatorPrice(const Controller& c) { return c.ElectricGeneratorPrice; }
double generatorTier(const Controller& c) { return c.ElectricGeneratorPriceMonada; }
double boltPrice(const Controller& c) { return c.LightningBoltPrice; }
double boltTier(const Controller& c) { return c.LightningBoltPriceMonada; }

// Limits hold between keys and not just within one. Electricity of 150 is kept when the limit is
// 200, although its line comes first, so it has to be held to the limit as loaded. Prices are
// judged as a pair: -3 at tier 1 falls back to tier 0, where the generator's first price of
// 500,000 lies, and a bolt price at tier 0 is lifted to tier 2. A price of 6 at tier 2 is above
// the first and stays untouched.
INSTANTIATE_TEST_SUITE_P(
    Electricity, DamagedElectricityKeys,
    testing::Values(
        DamagedKeyCase{"powerBelowZero", "ElectricPower=-5\n", power, 0},
        DamagedKeyCase{"powerAboveTheLimit", "ElectricPower=500\n", power, 100},
        DamagedKeyCase{"powerWithinARaisedLimit", "ElectricPower=150\nElectricLimit=200\n", power, 150},
        DamagedKeyCase{"powerAtATier", "ElectricPowerMonada=3\n",
                       [](const Controller& c) { return c.ElectricPowerMonada; }, 0},
        DamagedKeyCase{"limitBelowTheFirst", "ElectricLimit=3\n",
                       [](const Controller& c) { return c.ElectricLimit; }, 100},
        DamagedKeyCase{"limitAtATier", "ElectricLimitMonada=2\n",
                       [](const Controller& c) { return c.ElectricLimitMonada; }, 0},
        DamagedKeyCase{"rateBelowZero", "ElectricityPerSec=-1\n",
                       [](const Controller& c) { return c.ElectricityPerSec; }, 0.4875},
        DamagedKeyCase{"freePrice", "ElectricGeneratorPrice=0\n", generatorPrice, 500000},
        DamagedKeyCase{"priceBelowZeroAtATier", "ElectricGeneratorPrice=-3\nElectricGeneratorPriceMonada=1\n",
                       generatorTier, 0},
        DamagedKeyCase{"priceATierTooLow", "LightningBoltPriceMonada=0\n", boltTier, 2},
        DamagedKeyCase{"grownPriceKept", "LightningBoltPrice=6\nLightningBoltPriceMonada=2\n", boltPrice, 6},
        DamagedKeyCase{"damageBelowTheFirst", "LightningBoltDamage=-100\n",
                       [](const Controller& c) { return c.LightningBoltDamage; }, 38},
        DamagedKeyCase{"hammerPastTheLast", "HammerSkin=9\n",
                       [](const Controller& c) { return c.HammerSkin; }, 5},
        DamagedKeyCase{"hammerBarPastItsLength", "HammerBarLv=40\n",
                       [](const Controller& c) { return c.HammerBarLv; }, 25},
        DamagedKeyCase{"hammerBarLength", "HammerBarLvNext=0\n",
                       [](const Controller& c) { return c.HammerBarLvNext; }, 25},
        DamagedKeyCase{"hammerLevelZero", "HammerLv=0\n", [](const Controller& c) { return c.HammerLv; }, 1},
        DamagedKeyCase{"upgradesLockPastOpened", "ElectricUpgradesLock=7\n",
                       [](const Controller& c) { return c.ElectricUpgradesLock; }, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
