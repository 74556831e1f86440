// The result panel of a battle: it shows the outcome the battle booked, pops the stars in
// turn, shows an offer from the third battle, and its return button goes home once.
#include <gtest/gtest.h>

#include <string>

#include "attack/battle/ending_screen_result.h"
#include "attack/battle_game.h"
#include "harness/outlined_caption.h"
#include "presentation/sprite_table.h"
#include "shop/offers/inferno_offer_3x_ad.h"
#include "shop/sales/super_sale_ad.h"

namespace {

// How the battle ended, as the battle controller leaves it.
struct Outcome {
  int victory = 1, stars = 3;
  double totalHealth = 0, maxHealth = 200;
  int crownsGet = 21, crownsLose = 9;
  double maxElectricity = 120, electricityLeft = 35;
  double loot = 0, lootTier = 0;  // the stolen money, as the strikes left it
};

class BattleResult : public testing::Test {
 protected:
  BattleGame g;
  rt::World& world() { return g.t.g.world(); }
  GameHarness& game() { return g.t.g; }

  // Enters a battle shaped by setup, ends it as o says and opens the panel without stepping.
  EndingScreenResult& open(const Outcome& o, const std::function<void(Controller&)>& setup = {}) {
    g.enter(7, setup);
    g.t.g.step(3);
    EnemyVegas& b = g.battle();
    b.Victory = o.victory;
    b.BattleStars = o.stars;
    b.TotalHealth = o.totalHealth;
    b.MaxHealth = o.maxHealth;
    b.CrownsGet = o.crownsGet;
    b.CrownsLose = o.crownsLose;
    b.MaxElectricity = o.maxElectricity;
    Co().ElectricPower = o.electricityLeft;
    Co().ActualLootM = o.loot;
    Co().ActualLootMonada = o.lootTier;
    auto* panel = world().create<EndingScreenResult>(0, 0, 0);
    panel->Victory = o.victory;
    return *panel;
  }
  int drawn(int spr, double x = -1) {
    int n = 0;
    for (const auto& s : game().canvas().sprites) n += s.spr == spr && (x < 0 || s.x == x);
    return n;
  }
  bool sent(const std::string& call) {
    for (const std::string& c : game().telemetry().calls)
      if (c.find(call) != std::string::npos) return true;
    return false;
  }
};

struct ShownCase {
  const char* name;
  int victory;
  int ribbon;
};
void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class ResultShown : public BattleResult, public testing::WithParamInterface<ShownCase> {};

// The battle was counted when it was booked: the panel turns to the outcome's ribbon 2
// frames in and moves no counter, no flag and no report of its own.
TEST_P(ResultShown, ShowsTheOutcomeAndCountsNothing) {
  const ShownCase& k = GetParam();
  Outcome o;
  o.victory = k.victory;
  o.stars = k.victory;
  EndingScreenResult& p = open(o, [](Controller& c) {
    c.TutorialAttack = 1;
    c.TotalBattlesPlayed = 1;
    c.TotalBattlesWon = 1;
  });
  game().step(3);
  EXPECT_EQ(p.RibbonSpr, k.ribbon);
  EXPECT_TRUE(p.visible);
  const Controller& c = Co();
  EXPECT_EQ(c.TotalBattlesPlayed, 1);
  EXPECT_EQ(c.TotalBattlesWon, 1);
  EXPECT_EQ(c.TotalBattlesLost, 0);
  EXPECT_EQ(c.TutorialAttack, 1);
  EXPECT_FALSE(sent("Total Battles"));
  EXPECT_FALSE(sent("Battle Won"));
  EXPECT_FALSE(sent("Battle Lost"));
  EXPECT_FALSE(sent("1st Battle Ended"));
}

INSTANTIATE_TEST_SUITE_P(Result, ResultShown,
                         testing::Values(ShownCase{"won", 1, spr_resultRibbonWon},
                                         ShownCase{"lost", 0, spr_resultRibbonLost}),
                         [](const auto& info) { return std::string(info.param.name); });

// A defeat takes the full stake even from a player with fewer crowns, and pops no star.
TEST_F(BattleResult, ADefeatShowsTheLostRibbonNoStarsAndTheFullStake) {
  Outcome o;
  o.victory = 0;
  o.stars = 0;
  o.totalHealth = 120;
  o.crownsLose = 9;
  EndingScreenResult& p = open(o, [](Controller& c) { c.myActualCrowns = 3; });
  game().step(120);
  EXPECT_EQ(p.RibbonSpr, spr_resultRibbonLost);
  EXPECT_EQ(drawn(spr_resultRibbonLost), 1);
  EXPECT_EQ(drawn(spr_resultRibbonWon), 0);
  EXPECT_EQ(drawn(spr_hotel10Stars), 0);
  EXPECT_TRUE(game().drewText("-9"));
  EXPECT_TRUE(game().drewText("Overall Damage: 40%"));
}

// Taking every floor down still shows what the strikes cost, next to the loot and crowns.
TEST_F(BattleResult, AWinDrawsDamageLootCrownsAndTheElectricitySpent) {
  Outcome o;
  o.loot = 2500000;  // brought to normal form by the panel
  EndingScreenResult& p = open(o);
  game().step(120);
  EXPECT_EQ(p.rewardText, "2.5 m");
  EXPECT_EQ(drawn(spr_resultRibbonWon), 1);
  EXPECT_TRUE(game().drewText("Overall Damage: 100%"));
  EXPECT_TRUE(game().drewText("+2.5 m"));
  EXPECT_TRUE(game().drewText("+21"));
  EXPECT_TRUE(game().drewText("Electricity used"));
  EXPECT_TRUE(game().drewText("85/120"));
}

// The electricity spent stands out in blue, light enough to read on its black outline.
TEST_F(BattleResult, TheElectricityUsedReadsInBlueOnItsOutline) {
  open(Outcome{});
  game().step(120);
  const rt::RecordingCanvas::TextCall* number = nullptr;
  for (const auto& t : game().canvas().texts)
    if (t.text == "85/120" && (!number || t.seq > number->seq)) number = &t;
  ASSERT_NE(number, nullptr);
  const int r = number->colour & 0xFF, b = number->colour >> 16 & 0xFF;
  EXPECT_GT(b, r) << "blue";
  EXPECT_GE(outlineContrast(game().canvas(), "85/120"), 4.5);
}

struct StarCase {
  const char* name;
  int stars;
};
void PrintTo(const StarCase& c, std::ostream* os) { *os << c.name; }

class StarPops : public BattleResult, public testing::WithParamInterface<StarCase> {};

// Stars pop 25 and then 20 frames apart, from frame 30; a star is drawn only while the one
// before it is nearly full, and only the stars earned are drawn.
TEST_P(StarPops, PopInTurnEachAfterTheOneBefore) {
  const int stars = GetParam().stars;
  Outcome o;
  o.stars = stars;
  o.totalHealth = stars == 3 ? 0 : 90;
  EndingScreenResult& p = open(o);
  const double xs[] = {198, 360, 522};
  int started[4] = {};
  for (int f = 1; f <= 120; ++f) {
    game().step();
    for (int k = 1; k <= 3; ++k) {
      if (!started[k] && p.StarSize[k] > 0) started[k] = f;
      if (drawn(spr_hotel10Stars, xs[k - 1]) == 0) continue;
      EXPECT_LE(k, stars) << "frame " << f;
      if (k > 1) {
        EXPECT_GE(p.StarSize[k - 1], 0.975) << "star " << k << " frame " << f;
      }
    }
  }
  EXPECT_GE(started[1], 30);
  EXPECT_LE(started[1], 31);
  EXPECT_EQ(started[2] - started[1], 25);
  EXPECT_EQ(started[3] - started[2], 20);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(p.StarSize[k], 1) << "star " << k;
    EXPECT_EQ(drawn(spr_hotel10Stars, xs[k - 1]), k <= stars ? 1 : 0) << "star " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Result, StarPops, testing::Values(StarCase{"threeStars", 3}, StarCase{"oneStar", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OfferCase {
  const char* name;
  int inferno, sale;
  double battlesPlayed;  // this battle counted, as its booking left it
  int infernoShown, saleShown;
};
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class ResultOffer : public BattleResult, public testing::WithParamInterface<OfferCase> {};

// From the third battle one banner of the offers that are on; with one on, always that one.
TEST_P(ResultOffer, ShowsOneBannerFromTheThirdBattle) {
  const OfferCase& k = GetParam();
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    open(Outcome{}, [&](Controller& c) {
      c.InfernoOfferOn = k.inferno;
      c.SuperSaleUnlocked = k.sale;
      c.TotalBattlesPlayed = k.battlesPlayed;
    });
    game().platform().random->seed(seed);
    game().step(3);
    const int inferno = world().count<InfernoOffer_3xAD>(), sale = world().count<SuperSaleAd>();
    if (k.infernoShown >= 0) {
      EXPECT_EQ(inferno, k.infernoShown) << "seed " << seed;
    }
    if (k.saleShown >= 0) {
      EXPECT_EQ(sale, k.saleShown) << "seed " << seed;
    }
    EXPECT_EQ(inferno + sale, k.infernoShown + k.saleShown == 0 ? 0 : 1) << "seed " << seed;
    if (const SuperSaleAd* ad = world().first<SuperSaleAd>()) {
      EXPECT_EQ(ad->placeID, "AttackTemAd");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Result, ResultOffer,
                         testing::Values(OfferCase{"onlyInfernoAlwaysShown", 1, 0, 3, 1, 0},
                                         OfferCase{"onlySaleAlwaysShown", 0, 1, 6, 0, 1},
                                         OfferCase{"bothGiveOne", 1, 1, 4, -1, -1},
                                         OfferCase{"secondBattleShowsNone", 1, 1, 2, 0, 0},
                                         OfferCase{"neitherOnShowsNone", 0, 0, 10, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The super-sale banner stands at 1107 with its button 122 px lower; its buy charges the
// shown gems and draws the next sale at once, in the battle too.
TEST_F(BattleResult, TheSuperSaleBannerStandsBelowThePanelAndSellsThere) {
  open(Outcome{}, [](Controller& c) {
    c.InfernoOfferOn = 0;
    c.SuperSaleUnlocked = 1;
    c.SuperSaleSet = 1;
    c.SuperSaleItemID = {"", "GoldChest", "GoldChest", "SilverChest"};
    c.TotalPackPrice = 449;
    c.TotalBattlesPlayed = 3;
    c.Diamonds = 1000;
  });
  SuperSaleBuyButton* button = nullptr;
  ASSERT_TRUE(g.t.stepUntil(
      [&] { return (button = world().first<SuperSaleBuyButton>()) != nullptr && button->visible; }, 60));
  const SuperSaleAd& banner = *world().first<SuperSaleAd>();
  EXPECT_EQ(banner.y, 1107);
  EXPECT_EQ(button->y, 1107 + 122);
  const double gold = Co().ActualGoldChestOwned;
  game().tap(button->x, button->y);
  EXPECT_EQ(Co().Diamonds, 1000 - 449);
  EXPECT_EQ(Co().ActualGoldChestOwned, gold + 2);
  EXPECT_EQ(g.saved("Diamonds"), 1000 - 449);
  EXPECT_EQ(Co().SuperSaleSet, 1);
  EXPECT_EQ(Co().SuperSaleMins, 29);
  EXPECT_EQ(Co().SuperSaleSecs, 59);
  game().step();
  EXPECT_EQ(world().count<SuperSaleAd>(), 0);
  EXPECT_EQ(world().count<SuperSaleBuyButton>(), 0);
  game().step(57);  // the battle's sale clock starts again a full second after the draw
  EXPECT_EQ(Co().SuperSaleSecs, 59);
  game().step();
  EXPECT_EQ(Co().SuperSaleSecs, 58);
}

// The first tap fades out and goes home 25 frames later; a second tap changes nothing.
TEST_F(BattleResult, TheReturnButtonGoesHomeOnce25FramesAfterTheFirstTap) {
  open(Outcome{});
  ReturnHomeButton* home = nullptr;
  ASSERT_TRUE(g.t.stepUntil(
      [&] { return (home = world().first<ReturnHomeButton>()) != nullptr && home->visible; }, 200));
  game().press(home->x, home->y);
  const long tapped = world().frame();
  game().release(home->x, home->y);
  game().step(10);
  game().tap(530, 857);
  ASSERT_TRUE(game().stepUntilScene("Play", 60));
  EXPECT_EQ(world().frame() - tapped, 25);
  const rt::InstanceId screen = world().first<Vegas>()->id;
  game().step(40);
  EXPECT_EQ(world().sceneName(), "Play");
  EXPECT_EQ(world().first<Vegas>()->id, screen);
}

}  // namespace
