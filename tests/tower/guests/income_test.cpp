// What one guest pays and the income per minute.
#include <gtest/gtest.h>

#include <functional>

#include "harness/saved_entries.h"
#include "tower/guests/income.h"
#include "tower/tower_game.h"

// Checks the two sums behind a tower's income: what one guest pays on a floor, and what all opened
// floors earn per minute. Each table row sets up a controller before the game starts, and the
// shared test body compares the resulting amount and tier with the row's numbers. The per-minute
// cases build on the per-guest ones, since a floor's income is its payment times the guests per
// minute. A last test follows the per-minute figure into the save file as a rate per second.
struct PayCase {
  const char* name;
  int floor;
  std::function<void(Controller&)> setup;
  double value, tier;
};
// Lets gtest name the case in a failure message; it is found through the argument's type, so it
// must stay in the same namespace as the struct.
void PrintTo(const PayCase& k, std::ostream* os) { *os << k.name; }

class FloorPayment : public testing::TestWithParam<PayCase> {};

TEST_P(FloorPayment, IsTheFeeTimesTheFactorsInNormalForm) {
  TowerGame t;
  t.start([&](Controller& c) {
    // Opened before the row's setup runs, so that a row can override anything this call sets.
    TowerGame::openFloors(c, 7);
    GetParam().setup(c);
  });
  const TieredAmount pay = floorPayment(GetParam().floor);
  // The tolerance scales with the expected value because factors such as 1.1 are not exact in
  // binary; the tier must match exactly.
  EXPECT_NEAR(pay.value, GetParam().value, 1e-9 * GetParam().value);
  EXPECT_EQ(pay.tier, GetParam().tier);
}

// Tier 0 runs up to a million, and each later step is a thousand: 45000 x 100 = 4500000 becomes
// 4.5 at tier 1, while 999999 stays at tier 0.
INSTANTIATE_TEST_SUITE_P(
    Tower, FloorPayment,
    testing::Values(
        PayCase{"groundDefault", 0, [](Controller&) {}, 5, 0},
        PayCase{"millionsBecomeTierOne", 1, [](Controller& c) { c.FeeMultiplier[1] = 100; }, 4.5, 1},
        PayCase{"justBelowAMillion", 0, [](Controller& c) { c.FloorStructureFee[1][0] = 999999; }, 999999, 0},
        PayCase{"feeAtTierTwo", 2, [](Controller&) {}, 40.5, 3},
        PayCase{"feeOutOfNormalForm", 4, [](Controller&) {}, 388.8, 6},
        PayCase{"everyFactor", 3,
                [](Controller& c) {
                  // The first three factors belong to the floor, 10 x 25 x 2 = 500; the rest are
                  // global, 3 x 2 x 4 x 5 x 1.1 = 132.
                  c.FloorAscesionBonus[3] = 10;
                  c.EpicUpgradeMoneyBoost[1][3] = 25;
                  c.FeeMultiplier[3] = 2;
                  c.PrestigeProfitGet[1] = 3;
                  c.PernamentMultiplier = 2;
                  c.CurrentAdMultiplier = 4;
                  c.BoostBadgeOn[2] = 1;  // the x5 booster
                  c.BoostMins[2] = 5;
                  c.GlobalAscesionBonus = 1.1;
                },
                // 3240000 x 500 x 132 = 213840000000 at tier 3
                213.84, 6},
        // Floor 3's fee, 3240000 at tier 3, times the card production bonus: x4, then x1.5 x10 x25.
        PayCase{"productionBonus", 3, [](Controller& c) { c.Card_ProdBonus[3] = 4; }, 12.96, 5},
        PayCase{"productionBonusWithFloorFactors", 3,
                [](Controller& c) {
                  // 3240000 x 375 = 1215000000 at tier 3, three steps of a thousand above normal
                  // form, hence 1.215 at tier 6.
                  c.Card_ProdBonus[3] = 1.5;
                  c.FloorAscesionBonus[3] = 10;
                  c.EpicUpgradeMoneyBoost[1][3] = 25;
                },
                1.215, 6},
        PayCase{"otherFloorsFactorsDoNotCount", 0,
                [](Controller& c) {
                  c.FeeMultiplier[1] = 1000;
                  c.EpicUpgradeMoneyBoost[1][2] = 50;
                  c.Card_ProdBonus[4] = 9;
                },
                5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct GoldCase {
  const char* name;
  std::function<void(Controller&)> setup;
  double goldMin, tier;
};
void PrintTo(const GoldCase& k, std::ostream* os) { *os << k.name; }

class GoldPerMinute : public testing::TestWithParam<GoldCase> {};

// Six guests a minute at the default rate, each paying on every opened floor; serve times
// and seats do not count.
TEST_P(GoldPerMinute, SumsEveryOpenedFloorsIncome) {
  TowerGame t;
  // Unlike the payment test, no floors are opened here, so a row that needs more than the ground
  // floor opens them itself.
  t.start(GetParam().setup);
  playControll& pc = t.flow();
  pc.refreshGoldPerMinute();
  EXPECT_NEAR(pc.GoldMin, GetParam().goldMin, 1e-9 * GetParam().goldMin);
  EXPECT_EQ(pc.GoldMinMonada, GetParam().tier);
}

INSTANTIATE_TEST_SUITE_P(
    Tower, GoldPerMinute,
    testing::Values(GoldCase{"groundFloorDefault", [](Controller&) {}, 30, 0},
                    GoldCase{"twoFloors", [](Controller& c) { TowerGame::openFloors(c, 1); }, 270030, 0},
                    GoldCase{"doubleRate", [](Controller& c) { c.CustomerFrequency[1] = 0.0336; }, 60, 0},
                    GoldCase{"globalFactor", [](Controller& c) { c.PernamentMultiplier = 4; }, 120, 0},
                    GoldCase{"productionBonus", [](Controller& c) { c.Card_ProdBonus[0] = 3; }, 90, 0},
                    // Only the floor whose bonus it is: floor 1 earns 270000 of the 270030.
                    GoldCase{"productionBonusOfOneFloor",
                             [](Controller& c) {
                               TowerGame::openFloors(c, 1);
                               c.Card_ProdBonus[1] = 2;
                             },
                             540030, 0},
                    // Floor 0 earns at tier 2; floor 1's fee at tier 0 is two tiers below and drops out.
                    GoldCase{"farLowerTierDropsOut",
                             [](Controller& c) {
                               // Floor 1's 270000 would add 0.00027 at tier 2, far more than the
                               // tolerance, so the row fails if it is counted.
                               TowerGame::openFloors(c, 1);
                               c.FloorStructureFee[1][0] = 5;
                               c.FloorStructureFeeMonada[1][0] = 2;
                             },
                             30, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// 30 a minute is stored as 30 / 60 = 0.5 a second, with the tier under its own key.
TEST(GoldPerMinute, WritesTheIncomePerSecondToTheSaveFile) {
  TowerGame t;
  t.start();
  t.flow().refreshGoldPerMinute();
  EXPECT_EQ(Co().GoldMinSave[1], 0.5);
  EXPECT_EQ(savedText(t.g.saveFileText(), "GoldMinSave1"), "0.5");
  EXPECT_EQ(savedText(t.g.saveFileText(), "GoldMinMonadaSave1"), "0");
}
