// The opponent of a battle: made from the player's hotel 1, nudged by the difficulty, with
// its treasure split evenly over its floors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "attack/battle/end_attack_button.h"
#include "attack/opponent/fake_upgrade_button.h"
#include "attack/opponent/opponent_jitter.h"
#include "attack/opponent_game.h"
#include "inventory/chests/chest_price.h"

namespace {

constexpr int h = 1;

// Three floors: coffee at silver with two stars, food at gold with four, clothing at
// bronze with one; two renovation stars at level 2.
void threeFloors(Controller& c) {
  TowerGame::openFloors(c, 2);
  const double stars[] = {2, 4, 1}, tiers[] = {2, 3, 1};
  for (int f = 0; f <= 2; ++f) {
    c.FloorStars[h][f] = stars[f];
    c.BronzeTemLevel[h][f] = tiers[f];
  }
  c.hotelStars[h] = 2;
  c.PrestigeLevel[h] = 2;
  c.EnemyPowerMultiplier = 240;
  c.myActualCrowns = 420;
}

TEST(OpponentGeneration, AFixedSeedPinsTheOpponent) {
  OpponentGame g;
  EnemyTowerControll& e = g.enter(7, threeFloors);
  const Controller& c = Co();
  EXPECT_EQ(e.totalFloors, 2);
  EXPECT_EQ(e.curFloors, 2);
  const int stars[] = {3, 4, 1}, ranks[] = {2, 3, 1};
  for (int f = 0; f <= 2; ++f) {
    EXPECT_EQ(e.FloorStars[f], stars[f]) << "floor " << f;
    EXPECT_EQ(e.FloorRank[f], ranks[f]) << "floor " << f;
  }
  EXPECT_EQ(e.hotelSkinStarsHold, 7);
  EXPECT_EQ(e.hotelStars, 2);
  EXPECT_EQ(e.hotelRank, 2);
  EXPECT_EQ(e.hotelSkin, 2);
  EXPECT_EQ(c.AvailableLootMonada, 2);
  EXPECT_NEAR(c.AvailableLootM, 3.3475, 0.0001);
  EXPECT_EQ(e.rewardText, "3.35 b");
  for (int f = 0; f <= 2; ++f) {
    EXPECT_DOUBLE_EQ(e.FloorLoot[f], c.AvailableLootM / 3) << "floor " << f;
    EXPECT_EQ(e.FloorLootMonada[f], 2) << "floor " << f;
  }
  EXPECT_EQ(g.battle().EnemyName, "xXNoodleXx");
  EXPECT_EQ(c.AttackIdleDisable, 1);
  EXPECT_EQ(c.ActualLootM, 0);
  EXPECT_EQ(e.rewardTextStollen, "0");
}

struct FloorCase {
  const char* name;
  int playerFloors;
  int fewest, most;  // the opponent's highest floor index
};

class OpponentFloors : public testing::TestWithParam<FloorCase> {};

// At difficulty 0 the opponent has the player's floors give or take one, two at least and
// eight at most, and every floor holds the same share of the treasure.
TEST_P(OpponentFloors, StandWithThePlayersAndShareTheTreasureEvenly) {
  const FloorCase& k = GetParam();
  OpponentGame g;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    EnemyTowerControll& e = g.enter(seed, [&](Controller& c) { TowerGame::openFloors(c, k.playerFloors); });
    ASSERT_GE(e.totalFloors, k.fewest) << "seed " << seed;
    ASSERT_LE(e.totalFloors, k.most) << "seed " << seed;
    const Controller& c = Co();
    EXPECT_DOUBLE_EQ(e.LootDistributePercent, 1.0 / (e.totalFloors + 1));
    for (int f = 0; f <= e.totalFloors; ++f) {
      EXPECT_DOUBLE_EQ(e.FloorLoot[f] * (e.totalFloors + 1), c.AvailableLootM) << "seed " << seed;
      EXPECT_EQ(e.FloorLootMonada[f], c.AvailableLootMonada) << "seed " << seed;
    }
    EXPECT_EQ(g.t.g.world().count<fakeUpgradeButton>(), e.totalFloors + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(ByPlayerFloors, OpponentFloors,
                         testing::Values(FloorCase{"groundFloorOnly", 0, 1, 1},
                                         FloorCase{"fourFloors", 3, 2, 4}, FloorCase{"allEight", 7, 6, 7}),
                         [](const auto& i) { return std::string(i.param.name); });

struct JitterCase {
  const char* name;
  double multiplier, weight;
  double meanShift;  // the expected average change, within 0.15
  double widest;     // no change is larger
};

class Jitter : public testing::TestWithParam<JitterCase> {};

TEST_P(Jitter, GrowsWithTheDifficultyAsItsWeightSays) {
  const JitterCase& k = GetParam();
  OpponentGame g;
  Co().EnemyPowerMultiplier = k.multiplier;
  g.t.g.platform().random->seed(3);
  constexpr int draws = 4000;
  double sum = 0;
  for (int i = 0; i < draws; ++i) {
    const double d = opponentJitter(10, k.weight) - 10;
    ASSERT_LE(std::fabs(d), k.widest);
    ASSERT_EQ(d, std::round(d));
    sum += d;
  }
  EXPECT_NEAR(sum / draws, k.meanShift, 0.15);
}

INSTANTIATE_TEST_SUITE_P(ByDifficulty, Jitter,
                         testing::Values(JitterCase{"none", 0, 0.285, 0, 1},
                                         JitterCase{"floorsAtTwoThousand", 2000, 0.05, 1, 2},
                                         JitterCase{"floorStarsAtTwoThousand", 2000, 0.285, 5.7, 7},
                                         JitterCase{"hotelStarsAtTwoThousand", 2000, 0.0325, 0.65, 1}),
                         [](const auto& i) { return std::string(i.param.name); });

// The treasure is the income times the chest value times the difficulty (never below 1)
// over a draw between 30 and 580.
TEST(OpponentGeneration, TreasureGrowsWithTheDifficulty) {
  OpponentGame g;
  for (double multiplier : {0.0, 400.0}) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
      g.enter(seed, [&](Controller& c) {
        c.EnemyPowerMultiplier = multiplier;
        c.GoldPerMin = 300;
        c.GoldPerMinMonada = 0;
      });
      const Controller& c = Co();
      const double whole = 300 * scr_getChestPrice() * std::max(multiplier, 1.0);
      ASSERT_EQ(c.AvailableLootMonada, 0);
      EXPECT_GE(c.AvailableLootM, whole / 580 - 1e-9) << multiplier;
      EXPECT_LE(c.AvailableLootM, whole / 30 + 1e-9) << multiplier;
    }
  }
}

// Below 1 at tier 1 the treasure comes down to units: 0.005 million is 5,000.
TEST(OpponentGeneration, ASmallTreasureComesDownATier) {
  OpponentGame g;
  g.enter(5, [](Controller& c) { c.GoldPerMin = 1e-6; });
  const Controller& c = Co();
  EXPECT_EQ(c.AvailableLootMonada, 0);
  EXPECT_GT(c.AvailableLootM, 0);
  EXPECT_LT(c.AvailableLootM, 1000);
}

TEST(OpponentGeneration, TheTutorialOpponentHasTwoFloorsAndAFixedTreasure) {
  OpponentGame g;
  EnemyTowerControll& e = g.enter(9, [](Controller& c) {
    threeFloors(c);
    TowerGame::openFloors(c, 6);
    c.TutorialAttack = 1;
  });
  EXPECT_EQ(e.totalFloors, 1);
  EXPECT_EQ(e.rewardText, "50,000");
  EXPECT_EQ(e.FloorLoot[0], 25000);
  EXPECT_EQ(e.FloorLoot[1], 25000);
  EXPECT_EQ(g.battle().EnemyName, "Tutorial Bot");
  EXPECT_EQ(g.t.g.world().count<EndAttackButton>(), 0);
}

struct SkinCase {
  const char* name;
  double prestigeLevel, hotelStars;
  int skin;
};

class OpponentSkin : public testing::TestWithParam<SkinCase> {};

// A hotel total far from a step keeps its look through the nudge of difficulty 0.
TEST_P(OpponentSkin, FollowsTheHotelStarTotal) {
  const SkinCase& k = GetParam();
  OpponentGame g;
  EnemyTowerControll& e = g.enter(11, [&](Controller& c) {
    c.PrestigeLevel[h] = k.prestigeLevel;
    c.hotelStars[h] = k.hotelStars;
  });
  EXPECT_EQ(e.hotelSkin, k.skin);
  EXPECT_GE(e.hotelStars, 0);
  EXPECT_LE(e.hotelStars, 5);
}

INSTANTIATE_TEST_SUITE_P(ByHotelStars, OpponentSkin,
                         testing::Values(SkinCase{"none", 1, 0, 1}, SkinCase{"five", 2, 0, 2},
                                         SkinCase{"twelve", 3, 2, 3}, SkinCase{"twenty", 5, 0, 4},
                                         SkinCase{"forty", 9, 0, 5}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
