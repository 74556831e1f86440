// Lightning strikes on the opponent's floors: which taps strike, what a strike takes and
// pays, and how the battle ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "attack/battle/end_attack_button.h"
#include "attack/battle/ending_screen_result.h"
#include "attack/battle/follow_coin_fx_attack.h"
#include "attack/battle/tap_to_attack_ui.h"
#include "attack/battle_game.h"
#include "presentation/sprite_table.h"
#include "presentation/toasts.h"

namespace {

// Plays battles from entry to result and compares the controller's fields, the battle object and
// the drawn frame with numbers worked out beforehand. A test enters with a seed and an amount of
// electricity, and its callback sets the controller fields that the battle is built from. Strike
// tests then wait for the hammer and overwrite the random hit points, in that order, before they
// tap. A tap only queues a strike, so frames must be stepped before its effect can be read. The
// fixture holds one battle for a single test, while the parameterised suites build a fresh one for
// each seed or outcome.
class Strikes : public testing::Test {
 protected:
  BattleGame g;
  rt::World& world() { return g.t.g.world(); }
};

// The power goes into EnemyPowerMultiplier before entry; fewest and most are inclusive bounds for
// a single floor, not for the hotel's total.
struct HitPointCase {
  const char* name;
  double power;
  int fewest, most;
};

class FloorHitPoints : public testing::TestWithParam<HitPointCase> {};

// The difficulty scales the hit points: weak at first, as strong as at 0 only from about 180.
TEST_P(FloorHitPoints, FollowTheDifficulty) {
  // One seed gives just one set of hit points, so the bounds are tried under six.
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    BattleGame g;
    g.enterWith(seed, 100, [&](Controller& c) {
      TowerGame::openFloors(c, 7);
      c.EnemyPowerMultiplier = GetParam().power;
    });
    g.t.g.step(3);
    const EnemyVegas& b = g.battle();
    double sum = 0;
    // totalFloors is the index of the top floor, not a count, so the loop includes it. Stopping
    // one short would also leave the top floor out of the sum below.
    for (int f = 0; f <= g.hotel().totalFloors; ++f) {
      EXPECT_GE(b.maxHp[f], GetParam().fewest) << "seed " << seed << " floor " << f;
      EXPECT_LE(b.maxHp[f], GetParam().most) << "seed " << seed << " floor " << f;
      EXPECT_EQ(b.curHp[f], b.maxHp[f]);
      EXPECT_EQ(g.floor(f)->HpDelayDraw, b.curHp[f]) << "the bar starts full";
      sum += b.maxHp[f];
    }
    // Both totals start as the sum over the floors. TotalHealth is the one that strikes bring down
    // later, from 120 to 82 in the first strike test.
    EXPECT_EQ(b.TotalHealth, sum);
    EXPECT_EQ(b.MaxHealth, sum);
  }
}

// Set against the first bolt's damage of 38, a floor of 60 to 70 takes two strikes, one of 1 to 3
// takes a single strike, and one of 17 to 42 takes one or two.
INSTANTIATE_TEST_SUITE_P(Battle, FloorHitPoints,
                         testing::Values(HitPointCase{"AtZero", 0, 60, 70}, HitPointCase{"AtFive", 5, 1, 3},
                                         HitPointCase{"AfterOneWin", 80, 17, 42}),
                         [](const auto& i) { return std::string(i.param.name); });

// Gain and loss have separate inclusive ranges, because the same difficulty moves them in opposite
// directions.
struct CrownCase {
  const char* name;
  double power;
  int getLow, getHigh, loseLow, loseHigh;
};
// GoogleTest finds this overload through the argument's namespace and prints the case name on a
// failure instead of the struct's raw bytes. It has to stay in the same namespace as the type.
void PrintTo(const CrownCase& k, std::ostream* os) { *os << k.name; }

class CrownsAtStake : public testing::TestWithParam<CrownCase> {};

// The stakes fall to win and rise to lose with the difficulty, each held to 1..99: a win
// always gains crowns and no single change reaches a whole rank.
TEST_P(CrownsAtStake, FollowTheDifficultyWithinOneTo99) {
  const CrownCase& k = GetParam();
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    BattleGame g;
    g.enterWith(seed, 100, [&](Controller& c) { c.EnemyPowerMultiplier = k.power; });
    const EnemyVegas& b = g.battle();
    EXPECT_GE(b.CrownsGet, k.getLow) << "seed " << seed;
    EXPECT_LE(b.CrownsGet, k.getHigh) << "seed " << seed;
    EXPECT_GE(b.CrownsLose, k.loseLow) << "seed " << seed;
    EXPECT_LE(b.CrownsLose, k.loseHigh) << "seed " << seed;
  }
}

// What the panel shows is what was booked, a gain on a win and a loss on a defeat.
TEST_P(CrownsAtStake, AWinGainsAndADefeatLosesTheStakeShown) {
  for (int victory : {1, 0}) {
    SCOPED_TRACE(victory ? "win" : "defeat");
    BattleGame g;
    // A strike costs 25, so this electricity pays for exactly one and the battle is decided by it.
    g.enterWith(5, 25, [&](Controller& c) {
      c.EnemyPowerMultiplier = GetParam().power;
      // The three fields agree: 100 * (2 - 1) + 50 = 150. The total also leaves room for the
      // largest stake, 150 - 99 = 51, so the stop at zero crowns cannot swallow part of a loss.
      c.myActualCrowns = 150;  // rank 2 with 50
      c.myCrownsRank = 2;
      c.myCrowns = 50;
      // The two floors hold 200 hit points together. A bolt of 100 takes half of them and wins,
      // while one of 98 takes 49 percent and loses, so the pair sits on both sides of the winning
      // line.
      c.LightningBoltDamage = victory ? 100 : 98;
    });
    ASSERT_TRUE(g.waitForHammer());
    g.setHitPoints({100, 100});
    g.strike(0);
    const EnemyVegas& b = g.battle();
    // The outcome is asserted first, because it decides which of the two stakes the rest of the
    // test compares.
    ASSERT_EQ(b.Victory, victory);
    const int stake = victory ? b.CrownsGet : -b.CrownsLose;
    ASSERT_TRUE(g.t.stepUntil([&] { return g.t.g.world().count<EndingScreenResult>() == 1; }, 100));
    g.t.g.step(5);
    EXPECT_EQ(Co().myActualCrowns, 150 + stake);
    EXPECT_TRUE(g.t.g.drewText((victory ? "+" : "-") + std::to_string(std::abs(stake))));
    // CrownsLose is positive and only the booking negates it. A plus put before the already
    // negative number would read like "+-7".
    EXPECT_FALSE(g.t.g.drewText("+-" + std::to_string(std::abs(stake))));
  }
}

// At 7700 the gain already rests on its lower bound of 1 while the loss still varies; 1e9 holds
// both at their bounds, 1 and 99.
INSTANTIATE_TEST_SUITE_P(Battle, CrownsAtStake,
                         testing::Values(CrownCase{"AtZero", 0, 17, 25, 6, 11},
                                         CrownCase{"AfterOneWin", 80, 17, 25, 7, 12},
                                         CrownCase{"WhereAWinFallsToOne", 3630, 1, 9, 46, 51},
                                         CrownCase{"PastWorthAnything", 7700, 1, 1, 92, 97},
                                         CrownCase{"FarPastIt", 1e9, 1, 1, 99, 99}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Strikes, AStrikeSpendsTakesDamageAndRemovesTheWayOut) {
  g.enterWith(1, 100);
  ASSERT_TRUE(g.waitForHammer());
  g.t.g.step(10);  // the hints are up
  // Without hints on screen here, the later wait for their count to reach zero would pass without
  // showing anything.
  ASSERT_GT(world().count<TapToAttackUI>(), 0);
  g.setHitPoints({60, 60});
  g.strike(0);
  const EnemyVegas& b = g.battle();
  // One strike costs 25 electricity and deals 38: 100 - 25 = 75, 60 - 38 = 22, and the total goes
  // from 120 to 82.
  EXPECT_EQ(Co().ElectricPower, 75);
  EXPECT_EQ(b.curHp[0], 22);
  EXPECT_EQ(b.TotalHealth, 82);
  EXPECT_EQ(b.BattleStarted, 1);
  EXPECT_EQ(world().count<EndAttackButton>(), 0);
  EXPECT_EQ(Co().FirstLightningTutorial, 0);
  EXPECT_TRUE(g.t.stepUntil([&] { return world().count<TapToAttackUI>() == 0; }, 60)) << "every hint fades";
  EXPECT_TRUE(g.t.stepUntil([&] { return b.ElectricPowerDelay == 75 && g.floor(0)->HpDelayDraw == 22; }, 120))
      << "the trailing bars drain down";
  // Both floors still stand and 75 electricity pays for three more strikes, so the battle keeps
  // taking input.
  EXPECT_EQ(b.State, Focus::Wait);
}

struct RefusedCase {
  const char* name;
  std::function<void(BattleGame&)> before;  // while the finger is down, before it lifts
  // How many connection toasts stand after both tries, not after each one.
  int toasts;
};

class RefusedTaps : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedTaps, SpendNothing) {
  BattleGame g;
  g.enterWith(2, 100);
  ASSERT_TRUE(g.waitForHammer());
  // The tap is made twice, so the offline case also shows that a second refusal leaves one toast
  // standing, not two.
  for (int i = 0; i < 2; ++i) {
    // The height is read again on each try, since the flick case sets the hotel moving and the
    // floor may have shifted.
    const double y = g.floor(0)->y;
    g.t.g.press(360, y);
    GetParam().before(g);
    g.t.g.release(360, y);
    // One frame more than the delay, so a strike that had been accepted would have landed before
    // the checks.
    g.t.g.step(InvisEnemyFloorButton::strikeDelay + 1);
  }
  EXPECT_EQ(Co().ElectricPower, 100);
  EXPECT_EQ(g.battle().BattleStarted, 0);
  EXPECT_EQ(g.t.g.world().count<ConnectionErrorUI>(), GetParam().toasts);
}

INSTANTIATE_TEST_SUITE_P(
    Battle, RefusedTaps,
    testing::Values(
        RefusedCase{"BeforeTheHammerSettles", [](BattleGame& g) { g.hammer()->canAttack = 0; }, 0},
        RefusedCase{"WhileFlickingDownFasterThanFive", [](BattleGame& g) { g.hotel().flickVelY = 50; }, 0},
        RefusedCase{"Offline", [](BattleGame& g) { g.t.g.device().online = false; }, 1},
        RefusedCase{"OnAFloorThatIsDown", [](BattleGame& g) { g.battle().curHp[0] = 0; }, 0}),
    [](const auto& i) { return std::string(i.param.name); });

// The hammer's pop-in and slide hold strikes for the battle's first 80 frames or so.
TEST_F(Strikes, TheHammerSettlesAtItsRestPlaceBeforeStrikesCount) {
  g.enterWith(3, 100);
  const long start = world().frame();
  ASSERT_TRUE(g.waitForHammer());
  EXPECT_GE(world().frame() - start, 70);
  EXPECT_LE(world().frame() - start, 95);
  // The rest place is read only in phase 3, which may come up to 60 frames after the wait for the
  // hammer ends.
  EXPECT_TRUE(g.t.stepUntil([&] { return g.hammer()->AnimationPhase == 3; }, 60));
  EXPECT_EQ(g.hammer()->y, 1140);
}

// Over the hammer and the electricity bar a tap strikes nothing, though a floor lies there.
TEST_F(Strikes, OnlyTapsAboveTheBottomBarStrike) {
  g.enterWith(9, 100);
  ASSERT_TRUE(g.waitForHammer());
  g.setHitPoints({60, 60});
  g.hotel().y = -97;  // floor 0's target reaches below 1040
  g.t.g.step(2);
  // Proves that the floor's target covers the point, so the refusal comes from the bottom bar and
  // not from a tap that missed the floor. The edge is exact: 1040 is refused and 1039 strikes.
  ASSERT_TRUE(g.floor(0)->containsPoint(360, 1040));
  g.t.g.tap(360, 1040);
  g.t.g.step(InvisEnemyFloorButton::strikeDelay + 1);
  EXPECT_EQ(Co().ElectricPower, 100);
  g.t.g.tap(360, 1039);
  g.t.g.step(InvisEnemyFloorButton::strikeDelay + 1);
  EXPECT_EQ(Co().ElectricPower, 75);
}

TEST_F(Strikes, TheTutorialBattleStrikesOffline) {
  // TutorialAttack is the difference from the offline refusal above: here the strike is paid for
  // and no toast appears.
  g.enterWith(10, 100, [](Controller& c) { c.TutorialAttack = 1; });
  g.t.g.device().online = false;
  ASSERT_TRUE(g.waitForHammer());
  g.setHitPoints({60, 60});
  g.strike(0);
  EXPECT_EQ(Co().ElectricPower, 75);
  EXPECT_EQ(world().count<ConnectionErrorUI>(), 0);
}

TEST_F(Strikes, AnUpwardFlickDoesNotBlockAStrike) {
  g.enterWith(4, 100);
  ASSERT_TRUE(g.waitForHammer());
  g.setHitPoints({60, 60});
  const double y = g.floor(0)->y;
  g.t.g.press(360, y);
  // The same speed as in the refused flick but with the opposite sign, set while the finger is
  // down so that the release meets it.
  g.hotel().flickVelY = -50;
  g.t.g.release(360, y);
  g.t.g.step(InvisEnemyFloorButton::strikeDelay + 1);
  EXPECT_EQ(Co().ElectricPower, 75);
}

TEST_F(Strikes, TwoFloorsTappedWithinTheDelayOnlyTheFirstLands) {
  // Enough for one strike but not two: 30 - 25 leaves 5.
  g.enterWith(5, 30);
  ASSERT_TRUE(g.waitForHammer());
  g.setHitPoints({60, 60});
  // Both taps are accepted while there is still electricity for either. The price is checked when
  // a strike lands, so the second one is dropped then.
  g.tapFloor(0);
  g.tapFloor(1);
  g.t.g.step(10);
  const EnemyVegas& b = g.battle();
  EXPECT_EQ(Co().ElectricPower, 5);
  EXPECT_EQ(b.curHp[0], 22);
  EXPECT_EQ(b.curHp[1], 60) << "the second strike found too little electricity";
  // With 5 electricity left no further strike can be paid for, so the battle stops taking input
  // and arms the result panel.
  EXPECT_EQ(b.State, Focus::Busy);
  EXPECT_TRUE(b.armed(EnemyVegas::openResultPanel));
}

TEST_F(Strikes, ASecondTapOnAPendingFloorOnlyRestartsItsDelay) {
  g.enterWith(6, 100);
  ASSERT_TRUE(g.waitForHammer());
  g.setHitPoints({60, 60});
  g.tapFloor(0);
  g.tapFloor(0);
  g.t.g.step(10);
  // Two separate strikes would have left 50 electricity and brought the floor to 0, so 75 and 22
  // prove that one landed.
  EXPECT_EQ(Co().ElectricPower, 75);
  EXPECT_EQ(g.battle().curHp[0], 22);
}

// A floor weaker than the bolt drops to exactly 0, pays its share once, at once into the
// cash, and takes no more taps.
TEST_F(Strikes, AFallenFloorPaysItsShareOnceAndRefusesTaps) {
  EnemyTowerControll& e = g.enterWith(7, 100, [](Controller& c) {
    c.Money = 1000;
    c.MoneyMonada = 0;
  });
  ASSERT_TRUE(g.waitForHammer());
  g.setHitPoints({20, 60});
  Controller& c = Co();
  // The loot is overwritten after entry, as two shares of 25,000 that add up to the whole
  // treasure, so the sums below are known.
  c.AvailableLootM = 50'000;
  c.AvailableLootMonada = 0;
  e.FloorLoot[0] = e.FloorLoot[1] = 25'000;
  e.FloorLootMonada[0] = e.FloorLootMonada[1] = 0;
  g.strike(0);
  const EnemyVegas& b = g.battle();
  EXPECT_EQ(b.curHp[0], 0);
  // The bolt of 38 meets only 20 hit points, so the total falls from 80 to 60 and not to 42.
  EXPECT_EQ(b.TotalHealth, 60) << "only what the floor had";
  EXPECT_EQ(c.Money, 26'000);
  EXPECT_EQ(c.AvailableLootM, 25'000);
  EXPECT_EQ(c.ActualLootM, 25'000);
  EXPECT_EQ(e.FloorLoot[0], 0);
  EXPECT_EQ(e.rewardText, "25,000");
  EXPECT_EQ(e.rewardTextStollen, "25,000");
  EXPECT_EQ(world().count<FollowCoinFX_Attack>(), 5);
  // The floor is at 0 and its share is spent, so this second strike must cost neither electricity
  // nor pay cash.
  g.strike(0);
  EXPECT_EQ(c.ElectricPower, 75);
  EXPECT_EQ(c.Money, 26'000);
}

// The coins burst out of the fallen floor behind the hit-point bars: the numbers stay read.
TEST_F(Strikes, TheFallenFloorsCoinsFlyBehindTheHitPoints) {
  g.enterWith(7, 100);
  ASSERT_TRUE(g.waitForHammer());
  g.setHitPoints({20, 60});
  g.strike(0);
  g.t.g.step(4);  // the coins show after two frames
  const rt::RecordingCanvas& frame = g.t.g.canvas();
  // A higher seq is drawn later and so lies on top. Comparing the last coin with the first caption
  // covers all the pairs in between.
  int firstCaption = -1, coins = 0, lastCoin = -1;
  for (const auto& t : frame.texts)
    if (t.text == "0/20" || t.text == "60/60")
      firstCaption = firstCaption < 0 ? t.seq : std::min(firstCaption, t.seq);
  for (const auto& s : frame.sprites)
    if (s.spr == spr_attackCoin) {
      ++coins;
      lastCoin = std::max(lastCoin, s.seq);
    }
  ASSERT_GE(firstCaption, 0);
  // With no coins drawn, lastCoin would stay at -1 and the order check below would pass on
  // nothing.
  ASSERT_EQ(coins, 5);
  EXPECT_LT(lastCoin, firstCaption);
}

// Shares cut at the treasure's first tier keep paying it off once it has dropped a tier.
TEST_F(Strikes, TheTreasureLeftShrinksByEveryShareAcrossTiers) {
  // The test strikes each floor once, at 25 of the 100 electricity, so opening more than four
  // floors would leave the last ones unpaid.
  EnemyTowerControll& e = g.enterWith(8, 100, [](Controller& c) {
    TowerGame::openFloors(c, 2);
    c.Money = 0;
    c.MoneyMonada = 0;
  });
  ASSERT_TRUE(g.waitForHammer());
  const int top = e.totalFloors;
  Controller& c = Co();
  c.AvailableLootM = 1.2;
  c.AvailableLootMonada = 1;
  // One hit point each, so a single strike brings down any floor.
  g.setHitPoints(std::vector<int>(top + 1, 1));
  for (int f = 0; f <= top; ++f) {
    e.FloorLoot[f] = 1.2 / (top + 1);
    e.FloorLootMonada[f] = 1;
  }
  double stolenSoFar = 0;
  for (int f = 0; f < top; ++f) {
    g.strike(f);
    stolenSoFar += 1.2 / (top + 1);
    // Tier 1 counts in millions. With three floors, for instance, the first share of 0.4 would
    // leave 0.8 million, held as 800,000 at tier 0, so both forms are turned into plain units
    // before comparing.
    const double leftInUnits = c.AvailableLootMonada == 1 ? c.AvailableLootM * 1e6 : c.AvailableLootM;
    EXPECT_NEAR(leftInUnits, (1.2 - stolenSoFar) * 1e6, 1e-3) << "after floor " << f;
  }
  // The last floor is struck outside the loop because the treasure must then be exactly 0, with no
  // rounding remainder left over.
  g.strike(top);
  EXPECT_EQ(c.AvailableLootM, 0);
  EXPECT_EQ(e.rewardText, "0");
  EXPECT_NEAR(c.Money, 1.2, 1e-9);
  EXPECT_EQ(c.MoneyMonada, 1);
  EXPECT_NEAR(c.ActualLootM, 1.2, 1e-9);
}

}  // namespace
