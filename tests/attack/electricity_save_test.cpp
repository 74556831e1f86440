// Damaged electricity keys in the save file load into what play can reach: electricity
// within its limit, rates, limits and damage no lower than a new game's, prices no lower
// than their first, the hammer within its five pictures and 25-level bar.
#include <gtest/gtest.h>

#include <string>

#include "harness/game_harness.h"
#include "state/controller.h"
#include "state/state_test_support.h"

namespace {

struct KeyCase {
  const char* name;
  const char* file;
  double (*got)(const Controller&);
  double want;
};
void PrintTo(const KeyCase& k, std::ostream* os) { *os << k.name; }

class DamagedElectricityKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(DamagedElectricityKeys, LoadIntoWhatPlayCanReach) {
  GameHarness g;  // not booted: its world and fake platform
  Controller c;
  setAllDefaults(c);
  writeRawFile(g.saveFilePath(), std::string("[EX1]\n") + GetParam().file);
  c.Loading();
  EXPECT_EQ(GetParam().got(c), GetParam().want);
}

double power(const Controller& c) { return c.ElectricPower; }
double generatorPrice(const Controller& c) { return c.ElectricGeneratorPrice; }
double generatorTier(const Controller& c) { return c.ElectricGeneratorPriceMonada; }
double boltPrice(const Controller& c) { return c.LightningBoltPrice; }
double boltTier(const Controller& c) { return c.LightningBoltPriceMonada; }

INSTANTIATE_TEST_SUITE_P(
    Electricity, DamagedElectricityKeys,
    testing::Values(
        KeyCase{"powerBelowZero", "ElectricPower=-5\n", power, 0},
        KeyCase{"powerAboveTheLimit", "ElectricPower=500\n", power, 100},
        KeyCase{"powerWithinARaisedLimit", "ElectricPower=150\nElectricLimit=200\n", power, 150},
        KeyCase{"powerAtATier", "ElectricPowerMonada=3\n",
                [](const Controller& c) { return c.ElectricPowerMonada; }, 0},
        KeyCase{"limitBelowTheFirst", "ElectricLimit=3\n",
                [](const Controller& c) { return c.ElectricLimit; }, 100},
        KeyCase{"limitAtATier", "ElectricLimitMonada=2\n",
                [](const Controller& c) { return c.ElectricLimitMonada; }, 0},
        KeyCase{"rateBelowZero", "ElectricityPerSec=-1\n",
                [](const Controller& c) { return c.ElectricityPerSec; }, 0.4875},
        KeyCase{"freePrice", "ElectricGeneratorPrice=0\n", generatorPrice, 500000},
        KeyCase{"priceBelowZeroAtATier", "ElectricGeneratorPrice=-3\nElectricGeneratorPriceMonada=1\n",
                generatorTier, 0},
        KeyCase{"priceATierTooLow", "LightningBoltPriceMonada=0\n", boltTier, 2},
        KeyCase{"grownPriceKept", "LightningBoltPrice=6\nLightningBoltPriceMonada=2\n", boltPrice, 6},
        KeyCase{"damageBelowTheFirst", "LightningBoltDamage=-100\n",
                [](const Controller& c) { return c.LightningBoltDamage; }, 38},
        KeyCase{"hammerPastTheLast", "HammerSkin=9\n", [](const Controller& c) { return c.HammerSkin; }, 5},
        KeyCase{"hammerBarPastItsLength", "HammerBarLv=40\n",
                [](const Controller& c) { return c.HammerBarLv; }, 25},
        KeyCase{"hammerBarLength", "HammerBarLvNext=0\n",
                [](const Controller& c) { return c.HammerBarLvNext; }, 25},
        KeyCase{"hammerLevelZero", "HammerLv=0\n", [](const Controller& c) { return c.HammerLv; }, 1},
        KeyCase{"upgradesLockPastOpened", "ElectricUpgradesLock=7\n",
                [](const Controller& c) { return c.ElectricUpgradesLock; }, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
