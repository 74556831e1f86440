// Floor levels bought with the level button: the price charged is the price shown, stars
// and tiers fall at their levels, bundles and the hold repeat, and the level cap.
#include <gtest/gtest.h>

#include <cmath>

#include "attack/shields/artifact_icon.h"
#include "harness/saved_entries.h"
#include "inventory/boosting_booth_icon.h"
#include "presentation/sprite_table.h"
#include "presentation/toasts.h"
#include "state/amount_text.h"
#include "tower/floor_panel/ascension.h"
#include "tower/floor_panel/level_ladder.h"
#include "tower/floor_panel/star_messages.h"
#include "tower/panel_game.h"

namespace {
// First index of the per-floor arrays; the second is the floor, with 0 for the ground floor.
constexpr int h = PanelGame::h;

// Joins a value and its tier into plain units: tier 0 counts ones and tier t counts 10^(3t+3), so
// tier 1 is already a million and {900, 2} is 900 * 10^9. Amounts of different tiers can only be
// compared after this step.
double units(TieredAmount a) { return a.value * (a.tier == 0 ? 1 : std::pow(10.0, 3 * a.tier + 3)); }

// The ground floor at a level price of p, with cash in plain units.
auto groundFloor(double price, double cash) {
  // The setup is called after groundFloor has returned, so price and cash are captured by value.
  // Both tiers are set to 0 because a leftover tier would multiply the amounts.
  return [=](Controller& c) {
    c.MainUpgradePrice[h][0] = price;
    c.MainUpgradePriceMonada[h][0] = 0;
    c.Money = cash;
    c.MoneyMonada = 0;
  };
}
}  // namespace

// Payment, next price, labels and save have to agree: 100,000 - 1,234 leaves 98,766, and 1,234 *
// 1.035 = 1,277.19 is drawn as 1,277.
TEST(LevelButton, ATapChargesThePriceItShowsAndSaves) {
  PanelGame p(groundFloor(1234, 100000));
  p.open();
  ASSERT_TRUE(p.drew("1,234"));
  const std::string before = p.t.g.saveFileText();
  p.tapLevel();
  EXPECT_EQ(p.c().Money, 100000 - 1234);
  EXPECT_EQ(p.c().FloorTotalLevel[h][0], 2);
  EXPECT_EQ(p.c().FloorStructureFee[h][0], 6);  // 5 + the coffee step of 1
  EXPECT_DOUBLE_EQ(p.c().MainUpgradePrice[h][0], 1234 * 1.035);
  EXPECT_TRUE(p.drew("1,277"));
  EXPECT_TRUE(p.t.g.drewText("Level 2"));
  EXPECT_EQ(p.t.screen().rewardText, tieredText(98766, 0)) << "the cash text follows the payment";
  EXPECT_NE(p.t.g.saveFileText(), before);
  EXPECT_EQ(savedText(p.t.g.saveFileText(), "Money"), "98766");
}

// With 234 too little, the tap leaves money and level alone and the button wears its locked
// sprite. Unlike the serve-speed button it brings no toast; the two extra frames give a late one
// time to appear.
TEST(LevelButton, AnUnaffordableTapBuysNothingAndShowsNoToast) {
  PanelGame p(groundFloor(1234, 1000));
  p.open();
  p.tapLevel();
  p.t.g.step(2);
  EXPECT_EQ(p.c().Money, 1000);
  EXPECT_EQ(p.c().FloorTotalLevel[h][0], 1);
  EXPECT_EQ(p.t.g.world().count<NotEnoughCashUI>(), 0);
  EXPECT_EQ(p.first<soloUpgradeTems>()->sprite_index, spr_soloUpgradeButtonLocked);
}

TEST(LevelButton, LevelsTwoToTenGiveTheFirstStarWithAGem) {
  PanelGame p(groundFloor(1, 1e6));
  p.open();
  const double gems = p.c().Diamonds, gained = p.c().TotalGemsGained;
  // The floor starts at level 1, so eight taps reach 9, one short of the star. The ninth tap alone
  // must bring the star, the gem and both messages.
  p.tapLevelTimes(8);
  EXPECT_EQ(p.c().FloorStars[h][0], 0);
  p.tapLevel();
  EXPECT_EQ(p.c().FloorTotalLevel[h][0], 10);
  EXPECT_EQ(p.c().FloorStars[h][0], 1);
  EXPECT_EQ(p.c().Diamonds, gems + 1);
  EXPECT_EQ(p.c().TotalGemsGained, gained + 1);
  EXPECT_DOUBLE_EQ(p.c().FeeMultiplier[0], 2.0085);
  EXPECT_EQ(p.c().StructuresFloorBar[h][0], 0);
  EXPECT_EQ(p.c().StructuresFloorBarLimit[h][0], 15);
  EXPECT_EQ(p.c().FloorTotalLevelNext[h][0], 25);
  EXPECT_EQ(p.t.g.world().count<IncomeBoostMsg>(), 1);
  EXPECT_EQ(p.t.g.world().count<GemGetMsg>(), 1);
  EXPECT_TRUE(p.drew("Level 25"));
}

TEST(LevelButton, TheSixthStarRaisesTheTierWithItsOwnFactorOnly) {
  PanelGame p([](Controller& c) {
    groundFloor(1, 1e6)(c);
    // After the floor come level, bar, bar limit, next star level, stars and tier. Here 49 of the
    // 50 levels toward 150 are done with 5 stars, so one tap earns the sixth, which turns into
    // tier 2 with 0 stars.
    PanelGame::placeAtLevel(c, 0, 149, 49, 50, 150, 5, 1);
    c.FeeMultiplier[0] = 1;
    c.UpgradeButtonPresses = 0;
    c.EarlyRanksTutorial = 0;
  });
  UpgradeTem& panel = p.open();
  p.tapLevel();
  Controller& c = p.c();
  EXPECT_EQ(c.BronzeTemLevel[h][0], 2);
  EXPECT_EQ(c.FloorStars[h][0], 0);
  EXPECT_DOUBLE_EQ(c.FeeMultiplier[0], 300);
  // One tap adds 2 here: the new tier counts as a press besides the level.
  EXPECT_EQ(c.UpgradeButtonPresses, 2);
  EXPECT_EQ(c.StructuresFloorBarLimit[h][0], 100);
  EXPECT_EQ(c.FloorTotalLevelNext[h][0], 250);
  EXPECT_EQ(panel.RankSpr, 1);
  EXPECT_EQ(panel.UpgTTxt1, "Caffe");
  EXPECT_EQ(p.floorButton(0)->MiniFloorBack, 1);
  EXPECT_DOUBLE_EQ(p.floorButton(0)->BusinessSize, 1.1);
}

// From level 1 to the cap in bundles of 250: every star and tier on the way.
TEST(LevelButton, BundlesClimbAFloorToTheCapAtTierFiveWithFiveStars) {
  // The cash is 1 at tier 100, or 10^303 units, so no bundle fails for money. Ten bundles lead
  // from level 1 to 2501, and the eleventh has only 48 levels left to buy.
  PanelGame p([](Controller& c) {
    TowerGame::openFloors(c, 2);
    c.Money = 1;
    c.MoneyMonada = 100;
    c.MultiSale = 250;
    c.FeeMultiplier[0] = 1;
    c.EarlyRanksTutorial = 0;
    c.DurationTutorial = 0;  // its box would hold the panel at level 100
  });
  p.open();
  for (int i = 0; i < 11 && p.c().FloorMaxed[h][0] == 0; ++i) {
    p.tapLevel();
    p.t.g.step(16);
  }
  Controller& c = p.c();
  EXPECT_EQ(c.FloorTotalLevel[h][0], 2549);
  EXPECT_EQ(c.FloorMaxed[h][0], 1);
  EXPECT_EQ(c.BronzeTemLevel[h][0], 5);
  EXPECT_EQ(c.FloorStars[h][0], 5);
  // The next star would fall at 2550, one level above the cap, so the bar ends at 99 of 100 and
  // does not fill.
  EXPECT_EQ(c.StructuresFloorBar[h][0], 99);
  EXPECT_EQ(c.StructuresFloorBarLimit[h][0], 100);
  // The factor is split into value and tier, so units joins it first: 3.03e31 is about 30.3 at
  // tier 9. Dividing by the expected number makes the tolerance a relative one of half a percent.
  EXPECT_NEAR(units({c.FeeMultiplier[0], c.FeeMultiplierMonada[0]}) / 3.03e31, 1, 0.005);
  EXPECT_LT(c.FeeMultiplier[0], 1000) << "the factor is carried in normal form";
  EXPECT_EQ(p.t.g.world().count<soloUpgradeTems>(), 0);
  EXPECT_EQ(p.t.g.world().count<ascesionPayButton>(), 1);
}

TEST(LevelButton, A250BundleNearTheCapStopsThereAndChargesOnlyItsLevels) {
  PanelGame p([](Controller& c) {
    TowerGame::openFloors(c, 2);
    PanelGame::placeAtLevel(c, 0, 2400, 50, 100, 2450, 4, 5);
    c.MainUpgradePrice[h][0] = 10000;
    c.MainUpgradePriceMonada[h][0] = 0;
    c.FloorStructureFee[h][0] = 5;
    c.Money = 900;
    c.MoneyMonada = 2;
    c.MultiSale = 250;
    c.UpgradeButtonPresses = 0;
    c.AchFloorUpgradeAch[0] = 0;
  });
  p.open();
  // 149 levels are left below the cap: the bundle sum of 149 levels.
  const TieredAmount price = bundlePrice({10000, 0}, 1.035, 149);
  EXPECT_EQ(price.tier, 1);
  EXPECT_TRUE(p.drew(tieredText(price.value, price.tier))) << "the label shows what the tap charges";
  p.tapLevel();
  Controller& c = p.c();
  // The tolerance leaves room for rounding near 900 billion, yet stays below 10,000, the cheapest
  // level here, so a miscounted level would still show.
  EXPECT_NEAR(units(p.money()), 900e9 - units(price), 1e3);
  EXPECT_EQ(c.FloorTotalLevel[h][0], 2549);
  EXPECT_EQ(c.FloorMaxed[h][0], 1);
  EXPECT_EQ(c.FloorStructureFee[h][0], 5 + 149);
  // Presses are counted per level, not per tap. The star passed at 2450 adds nothing extra, unlike
  // a new tier.
  EXPECT_EQ(c.UpgradeButtonPresses, 149);
  EXPECT_EQ(c.AchFloorUpgradeAch[0], 149);
  EXPECT_NEAR(units({c.MainUpgradePrice[h][0], c.MainUpgradePriceMonada[h][0]}), 10000 * std::pow(1.035, 149),
              1e-6 * 10000 * std::pow(1.035, 149));
}

// A bundle with fewer levels left than its size is priced for those levels.
TEST(LevelButton, TheFloorButtonPricesEachBundleForTheLevelsLeft) {
  PanelGame p([](Controller& c) {
    TowerGame::openFloors(c, 2);
    PanelGame::placeAtLevel(c, 0, 2540, 90, 100, 2550, 5, 5);
    c.MainUpgradePrice[h][0] = 1000;
    c.MainUpgradePriceMonada[h][0] = 0;
  });
  p.t.g.step(5);
  const upgradeButton& b = *p.floorButton(0);
  const TieredAmount nine = bundlePrice({1000, 0}, 1.035, 9);
  // Level 2540 leaves 9 levels below the cap, so all three bundles shrink to the same purchase:
  // ten terms from 1,000 up to about 1,363, together about 11,731.
  for (int amount : {10, 50, 250}) {
    EXPECT_DOUBLE_EQ(b.bundlePriceFor(amount).value, nine.value) << amount;
    EXPECT_EQ(b.bundlePriceFor(amount).tier, nine.tier) << amount;
  }
  // A single level costs the plain price. The bundle sum would add a further term and give 1,000 +
  // 1,035 = 2,035.
  EXPECT_EQ(b.bundlePriceFor(1).value, 1000);
}

// A press while the button grows back starts the regrow again: the button stays as small
// as the press left it for the next 4 frames, and grows on the 5th.
TEST(LevelButton, APressDuringTheRegrowWaitsFiveFramesAgain) {
  PanelGame p(groundFloor(1, 1e9));
  p.open();
  const soloUpgradeTems& b = *p.first<soloUpgradeTems>();
  p.tapLevel();
  EXPECT_DOUBLE_EQ(b.image_xscale, 0.85);
  // The second press has to land while the button is growing; on a settled button the test would
  // not show that the wait starts again.
  ASSERT_TRUE(p.t.stepUntil([&] { return b.image_xscale > 0.9; }, 10)) << "growing back";
  p.tapLevel();
  const double pressed = b.image_xscale;
  ASSERT_LT(pressed, 0.9);
  for (int frame = 1; frame <= 4; ++frame) {
    p.t.g.step();
    EXPECT_EQ(b.image_xscale, pressed) << frame;
  }
  p.t.g.step();
  EXPECT_GT(b.image_xscale, pressed);
}

TEST(LevelButton, TheToggleStepsOncePerTenFramesAndItsChoiceOutlivesThePanel) {
  PanelGame p([](Controller& c) {
    TowerGame::openFloors(c, 2);
    groundFloor(1000, 900000)(c);
  });
  p.open();
  // The two taps come within ten frames of each other, so only the first counts and the choice
  // stops at 10.
  p.tapToggle();
  p.tapToggle();
  EXPECT_EQ(p.first<MultiSaleButton>()->MultiSale, 10);
  EXPECT_EQ(p.c().MultiSale, 10);
  EXPECT_TRUE(p.drew("x10"));

  p.t.g.step(10);
  p.tapToggle();
  p.t.g.step(11);
  p.tapToggle();
  EXPECT_EQ(p.c().MultiSale, 250);
  // This point is the panel's close button, and 40 frames let the panel fall and the main screen
  // take taps again. The choice survives because it is kept in Controller::MultiSale.
  p.t.g.tap(667, 504);
  p.t.g.step(40);
  p.open();
  EXPECT_EQ(p.first<MultiSaleButton>()->MultiSale, 250);
}

struct BundleCase {
  const char* name;
  int amount;
};
// gtest finds this overload through the argument's type and prints the name in failures; without
// it the struct would appear as raw bytes.
void PrintTo(const BundleCase& k, std::ostream* os) { *os << k.name; }

class BundleLabel : public testing::TestWithParam<BundleCase> {};

// The label and the charge come from one price: n levels cost the level price and n
// further terms, each 3.5 % above the last.
TEST_P(BundleLabel, ShowsThePriceTheTapCharges) {
  const int n = GetParam().amount;
  PanelGame p([&](Controller& c) {
    TowerGame::openFloors(c, 2);
    c.MainUpgradePrice[h][0] = 1000;
    c.MainUpgradePriceMonada[h][0] = 0;
    c.Money = 900;  // a tier above the smaller bundles, so they are paid in full
    c.MoneyMonada = 1;
    c.MultiSale = n;
  });
  p.open();
  const TieredAmount price = bundlePrice({1000, 0}, 1.035, n);
  EXPECT_TRUE(p.drew(tieredText(price.value, price.tier)));
  EXPECT_EQ(p.first<soloUpgradeTems>()->rewardText, tieredText(price.value, price.tier));
  const double before = units(p.money());
  p.tapLevel();
  EXPECT_EQ(p.c().FloorTotalLevel[h][0], 1 + n);
  EXPECT_NEAR(before - units(p.money()), units(price), 1e-9 * units(price));
}

INSTANTIATE_TEST_SUITE_P(Tower, BundleLabel,
                         testing::Values(BundleCase{"ten", 10}, BundleCase{"fifty", 50},
                                         BundleCase{"twoHundredFifty", 250}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelButton, HoldingBuysTheFirstLevelAfterTwentyFiveFramesThenFaster) {
  PanelGame p(groundFloor(1, 1e9));
  p.open();
  Controller& c = p.c();
  std::vector<int> levelFrames;
  p.t.g.world().fingerDown(soloUpgradeTems::placeX, soloUpgradeTems::placeY);
  double level = c.FloorTotalLevel[h][0];
  for (int frame = 1; frame <= 120; ++frame) {
    p.t.g.step();
    if (c.FloorTotalLevel[h][0] != level) {
      EXPECT_EQ(c.FloorTotalLevel[h][0], level + 1);
      level = c.FloorTotalLevel[h][0];
      levelFrames.push_back(frame);
    }
  }
  // At a steady gap of 5 frames, frames 25 to 120 would hold only 20 levels, so 30 or more shows
  // the repeat speeding up. The check also guards the indexing below.
  ASSERT_GE(levelFrames.size(), 30u);
  EXPECT_EQ(levelFrames[0], 25);
  EXPECT_EQ(levelFrames[1], 30);
  const size_t n = levelFrames.size();
  EXPECT_EQ(levelFrames[n - 1] - levelFrames[n - 2], 1);
  for (size_t i = 2; i < n; ++i) EXPECT_LE(levelFrames[i] - levelFrames[i - 1], 5);

  // Levels bought while held are saved when the finger leaves.
  p.t.g.world().fingerUp(100, 100);
  p.t.g.step();
  level = c.FloorTotalLevel[h][0];
  p.t.g.step(30);
  EXPECT_EQ(c.FloorTotalLevel[h][0], level) << "the repeat ends with the hold";
  EXPECT_EQ(savedText(p.t.g.saveFileText(), "FloorTotalLevel" + std::to_string(h) + "0"), realText(level));
}

TEST(LevelButton, AHoldThatCannotPayStopsUntilTheNextPress) {
  // Three levels' worth: 100, 103.5 and 107.1225.
  PanelGame p(groundFloor(100, 311));
  p.open();
  p.t.g.world().fingerDown(soloUpgradeTems::placeX, soloUpgradeTems::placeY);
  // The three levels take 310.6225 of the 311. The fourth would cost about 110.87, so the repeat
  // fails and stops while the finger is still down.
  p.t.g.step(80);
  EXPECT_EQ(p.c().FloorTotalLevel[h][0], 4);
  EXPECT_NEAR(p.c().Money, 311 - 100 - 103.5 - 107.1225, 1e-9);
  // The cash now covers several levels, so only the stopped repeat keeps the level at 4. A new
  // press, held past the 25 frames of the first repeat, buys again.
  p.c().Money += 1000;
  p.t.g.step(20);
  EXPECT_EQ(p.c().FloorTotalLevel[h][0], 4) << "no repeat is due after one that could not pay";
  p.t.g.world().fingerUp(100, 100);
  p.t.g.step();
  p.t.g.hold(soloUpgradeTems::placeX, soloUpgradeTems::placeY, 30);
  EXPECT_GT(p.c().FloorTotalLevel[h][0], 4);
}

TEST(LevelButton, WithTheToggleAboveOneTheHoldDoesNothing) {
  PanelGame p([](Controller& c) {
    TowerGame::openFloors(c, 2);
    groundFloor(1, 1e9)(c);
    // The hold repeats only with the toggle at 1. The 60 frames below are well beyond the 25 after
    // which a single-level hold would have bought.
    c.MultiSale = 10;
  });
  p.open();
  p.t.g.world().fingerDown(soloUpgradeTems::placeX, soloUpgradeTems::placeY);
  p.t.g.step(60);
  EXPECT_EQ(p.c().FloorTotalLevel[h][0], 1);
  p.t.g.world().fingerUp(100, 100);
  p.t.g.step();
}

TEST(LevelButton, TheLevelThatReachesTheCapMaxesTheFloorAndOffersAscension) {
  PanelGame p([](Controller& c) {
    groundFloor(1, 1e9)(c);
    PanelGame::placeAtLevel(c, 0, 2548, 98, 100, 2550, 5, 5);
  });
  p.open();
  p.tapLevel();
  EXPECT_EQ(p.c().FloorMaxed[h][0], 1);
  EXPECT_EQ(p.c().FloorTotalLevel[h][0], 2549);
  EXPECT_EQ(p.t.g.world().count<soloUpgradeTems>(), 0);
  EXPECT_EQ(p.t.g.world().count<ascesionAdButton>(), 1);
  p.t.g.step(3);
  EXPECT_TRUE(p.t.g.drewText("Maxed"));
  EXPECT_FALSE(p.t.g.drewText("Level 2549"));
}

TEST(LevelButton, LevelsOnHighFloorsLeaveTheFeeAndRaiseOnlyTheFactor) {
  PanelGame p([](Controller& c) {
    TowerGame::openFloors(c, 3);
    c.MainUpgradePrice[h][3] = 1;
    c.MainUpgradePriceMonada[h][3] = 0;
    c.MainUpgradePrice[h][1] = 1;
    c.MainUpgradePriceMonada[h][1] = 0;
  });
  const double fee3 = units({p.c().FloorStructureFee[h][3], p.c().FloorStructureFeeMonada[h][3]});
  p.open(3);
  p.tapLevel();
  EXPECT_EQ(p.c().FloorTotalLevel[h][3], 2);
  EXPECT_DOUBLE_EQ(units({p.c().FloorStructureFee[h][3], p.c().FloorStructureFeeMonada[h][3]}), fee3);
  p.t.g.tap(667, 504);
  p.t.g.step(40);
  // Floor 1 is the contrast: a level there adds 60 to the fee, while the ground floor adds 1 and
  // floor 3 nothing.
  const double fee1 = p.c().FloorStructureFee[h][1];
  p.open(1);
  p.tapLevel();
  EXPECT_EQ(p.c().FloorStructureFee[h][1], fee1 + 60);
}

TEST(StarLadder, StarsFallAtTheLevelsOfTheLadder) {
  double limit = 10, next = 10;
  std::vector<double> starLevels{next};
  for (int i = 0; i < 9; ++i) {
    // Both arguments change in place: limit becomes the gap to the following star and next moves
    // on by it. The gaps run 15, 25, 25, 25, 50 and then stay at 100.
    advanceStarLadder(limit, next);
    starLevels.push_back(next);
  }
  EXPECT_EQ(starLevels, (std::vector<double>{10, 25, 50, 75, 100, 150, 250, 350, 450, 550}));
  EXPECT_EQ(limit, 100);
}

// Levels bought count toward the unlocks of attack mode, the inventory, the piggy bank, the
// starter pack and the shield shop; each needs its hotel size.
TEST(LevelButton, LevelsBoughtReachTheUpgradeMilestones) {
  PanelGame p([](Controller& c) {
    groundFloor(1, 1e9)(c);
    TowerGame::openFloors(c, 3);
    // The first tap makes 249 and must unlock nothing; the second makes 250. Further down the
    // counter is set one short of 650, 950 and 1250, so that a single tap reaches each milestone.
    c.UpgradeButtonPresses = 248;
    c.AttackTutorialButtonPresses = 2;
    c.UnlockInventory = 0;
  });
  p.open();
  Controller& c = p.c();
  p.tapLevel();
  EXPECT_EQ(c.AttackIsUnlocked, 0);
  EXPECT_EQ(c.UnlockInventory, 0);
  c.BoostBadgeOn[3] = 1;  // a timer the kiosk has not counted yet
  c.BoostMins[3] = 5;
  p.tapLevel();
  EXPECT_EQ(c.AttackIsUnlocked, 1);
  EXPECT_EQ(c.UnlockInventory, 1);
  EXPECT_EQ(p.t.g.world().count<BoostingBoothIcon>(), 1);
  EXPECT_EQ(c.MultiBadge, 10) << "the unlock recomputes the kiosk";

  c.UpgradeButtonPresses = 649;
  p.tapLevel();
  EXPECT_EQ(c.PiggyBankUnlocked, 1);
  c.UpgradeButtonPresses = 949;
  p.tapLevel();
  EXPECT_EQ(c.StarterPackOn, 1);
  c.UpgradeButtonPresses = 1249;
  p.tapLevel();
  EXPECT_EQ(c.CanShowArtifactIcon, 1);
  EXPECT_EQ(c.ShieldUIIsOn, 1);
  EXPECT_EQ(p.t.g.world().count<artifactIcon>(), 1);
}

TEST(LevelButton, ASmallHotelCountsNoMilestonesButTheLevels) {
  PanelGame p([](Controller& c) {
    groundFloor(1, 1e9)(c);
    // The tap reaches 250, which unlocks the inventory in the three-floor hotel above; with one
    // floor the count still rises but the unlock is withheld.
    c.UpgradeButtonPresses = 249;
    c.UnlockInventory = 0;
  });
  p.open();
  p.tapLevel();
  EXPECT_EQ(p.c().UpgradeButtonPresses, 250);
  EXPECT_EQ(p.c().UnlockInventory, 0);
}

TEST(LevelButton, TheRevenueTextIsBroughtFullyToNormalForm) {
  PanelGame p([](Controller& c) {
    // 1,500,000 at tier 1 needs two carries of 1,000: first 1,500 at tier 2, then 1.5 at tier 3. A
    // single carry would leave the value above 1,000.
    c.FloorStructureFee[h][0] = 1500000;
    c.FloorStructureFeeMonada[h][0] = 1;
  });
  const UpgradeTem& panel = p.open();
  EXPECT_EQ(panel.rewardText, tieredText(1.5, 3));
  EXPECT_TRUE(p.drew(tieredText(1.5, 3)));
}

TEST(LevelButton, PressesShortOfAHoldAddUpTowardTheNextOne) {
  PanelGame p(groundFloor(1, 1e9));
  p.open();
  rt::World& w = p.t.g.world();
  w.fingerDown(soloUpgradeTems::placeX, soloUpgradeTems::placeY);
  p.t.g.step(12);
  w.fingerUp(100, 100);  // lifted away from the button: no tap
  // The pause must not clear the 12 frames already built up, or the second press of 13 frames
  // would be too short to buy anything.
  p.t.g.step(3);
  EXPECT_EQ(p.c().FloorTotalLevel[h][0], 1);
  w.fingerDown(soloUpgradeTems::placeX, soloUpgradeTems::placeY);
  p.t.g.step(8 + 5);  // 12 + 8 frames of build-up pass 1, then the first repeat
  EXPECT_EQ(p.c().FloorTotalLevel[h][0], 2);
  w.fingerUp(100, 100);
  p.t.g.step();
}
