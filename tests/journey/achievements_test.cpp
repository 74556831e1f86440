// The achievements engine: each kind completes at its first target and again at every
// step past it, newly complete kinds are announced one banner at a time, the sign over the
// button stands while a kind waits to be claimed, and each completed level puts its gems
// into the piggy bank once, however often the game starts again.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "achievement_game.h"
#include "inventory/chests/chest_price.h"
#include "journey/achievements/achievement_badge.h"
#include "journey/achievements/quest_anouncer_complete.h"
#include "presentation/sprite_table.h"
#include "shop/adverts/congratulations_tem.h"
#include "state/achievement_kinds.h"
#include "tower/panel_game.h"

namespace {

using Counter = double& (*)(Controller&);

struct KindCase {
  const char* name;
  int id;
  Counter counter;
  double firstTarget, step;
  const char* line1;
  const char* line2;
};
void PrintTo(const KindCase& k, std::ostream* os) { *os << k.name; }

// clang-format off
const KindCase kindCases[] = {
    {"ServeGuests",         1,  [](Controller& c) -> double& { return c.TotalCustomersServed; },   400, 400, "Serve 400 guests",              ""},
    {"GuestsVisit",         2,  [](Controller& c) -> double& { return c.CustomersVisited; },       400, 400, "Have 400 people visit",         "your Hotel"},
    {"UpgradeCoffee",       3,  [](Controller& c) -> double& { return c.AchFloorUpgradeAch[0]; },  50,  150, "Upgrade Coffee",                "50 times"},
    {"UpgradeFood",         4,  [](Controller& c) -> double& { return c.AchFloorUpgradeAch[1]; },  50,  150, "Upgrade Food",                  "50 times"},
    {"UpgradeClothing",     5,  [](Controller& c) -> double& { return c.AchFloorUpgradeAch[2]; },  50,  150, "Upgrade Clothing",              "50 times"},
    {"UpgradeGym",          6,  [](Controller& c) -> double& { return c.AchFloorUpgradeAch[3]; },  50,  150, "Upgrade Gym",                   "50 times"},
    {"BrandImage",          7,  [](Controller& c) -> double& { return c.UpdatedBrandImage; },      10,  5,   "Improve your brand image ",     "10 times"},
    {"AdCampaigns",         8,  [](Controller& c) -> double& { return c.AdCampaignsLaunched; },    1,   1,   "Launch 1 premium",              "ad campaign"},
    {"GoldenBird",          9,  [](Controller& c) -> double& { return c.BirdsTapped; },            3,   5,   "Tap the golden bird 3 times",   ""},
    {"FloorsBuilt",         10, [](Controller& c) -> double& { return c.TotalFloorsBuild; },       1,   1,   "Build 1 Floor",                 ""},
    {"Prestige",            11, [](Controller& c) -> double& { return c.PrestigedTimes; },         1,   2,   "Prestige 1 time",               ""},
    {"FloorRanks",          12, [](Controller& c) -> double& { return c.AchBuildingRankUpgrade; }, 2,   2,   "Upgrade floor ranks 2 times",   ""},
    {"GemsFromAds",         13, [](Controller& c) -> double& { return c.DiamondEarnFromAds; },     30,  50,  "Earn 30 diamonds",              "from Ads"},
    {"VideosWatched",       14, [](Controller& c) -> double& { return c.TotalAdsWatched; },        1,   3,   "Watch 1 video",                 ""},
    {"UpgradeElectronics",  15, [](Controller& c) -> double& { return c.AchFloorUpgradeAch[4]; },  50,  150, "Upgrade Electronics",           "50 times"},
    {"UpgradeJewelry",      16, [](Controller& c) -> double& { return c.AchFloorUpgradeAch[5]; },  50,  150, "Upgrade Jewelry",               "50 times"},
    {"UpgradeClub",         17, [](Controller& c) -> double& { return c.AchFloorUpgradeAch[6]; },  50,  150, "Upgrade Club",                  "50 times"},
    {"UpgradeCasino",       18, [](Controller& c) -> double& { return c.AchFloorUpgradeAch[7]; },  50,  150, "Upgrade Casino",                "50 times"},
};
// clang-format on

bool waiting(int k) { return Co().ShowAchievement[k] == 1 || Co().ShowAchievement[k] == 2; }

class AchievementKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(AchievementKinds, CompletesAtItsFirstTargetThenAtEachStepPastIt) {
  const KindCase& k = GetParam();
  AchievementGame game;
  Controller& c = Co();
  EXPECT_EQ(c.CurrentAchievementProgressMax[k.id], k.firstTarget);
  EXPECT_EQ(c.AchievementIncRate[k.id], k.step);
  const AchievementPlateText text = achievementPlateText(static_cast<AchievementKind>(k.id), k.firstTarget);
  EXPECT_EQ(text.line1, k.line1);
  EXPECT_EQ(text.line2, k.line2);

  double& counter = k.counter(c);
  counter = k.firstTarget - 1;
  game.icon().recomputeAchievements();
  EXPECT_FALSE(waiting(k.id));
  EXPECT_EQ(c.CurrentAchievementProgress[k.id], k.firstTarget - 1);

  // Far past the target: one claimable level, the progress held at the target.
  counter = k.firstTarget + 2 * k.step;
  game.icon().recomputeAchievements();
  EXPECT_TRUE(waiting(k.id));
  EXPECT_EQ(c.CurrentAchievementProgress[k.id], k.firstTarget);

  // Each claim raises the target by one step; the kind stays complete until it passes the counter.
  game.claim(k.id);
  EXPECT_EQ(c.CurrentAchievementProgressMax[k.id], k.firstTarget + k.step);
  EXPECT_TRUE(waiting(k.id));
  game.claim(k.id);
  EXPECT_TRUE(waiting(k.id));
  game.claim(k.id);
  EXPECT_EQ(c.CurrentAchievementProgressMax[k.id], k.firstTarget + 3 * k.step);
  EXPECT_FALSE(waiting(k.id));
  EXPECT_EQ(c.CurrentAchievementProgress[k.id], k.firstTarget + 2 * k.step);
  EXPECT_EQ(c.AchievementLv[k.id], 4);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, AchievementKinds, ::testing::ValuesIn(kindCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AchievementBanners, TwoCompletionsAtOnceAreAnnouncedInTurnInIdOrder) {
  AchievementGame game;
  GameHarness& g = game.g();
  rt::World& w = g.world();
  Controller& c = Co();
  // Two kinds complete in one recompute: the lower id is announced first.
  c.TotalAdsWatched = 1;
  c.DiamondEarnFromAds = 30;
  game.icon().recomputeAchievements();
  EXPECT_EQ(c.ShowAchievement[13], 2);
  EXPECT_EQ(c.ShowAchievement[14], 1);
  EXPECT_EQ(w.count<achievementBadge>(), 1);
  EXPECT_EQ(game.icon().CanShowAchievement, 0);

  // The first banner is gone before the gate reopens, and the second follows alone.
  int frames = 0;
  while (w.count<achievementBadge>() == 1 && frames < 200) {
    g.step();
    ++frames;
  }
  EXPECT_LT(frames, AchievementIcon::AchievementResetTimer);
  EXPECT_EQ(c.ShowAchievement[14], 1);
  while (w.count<achievementBadge>() == 0 && frames < 200) {
    g.step();
    ++frames;
  }
  EXPECT_EQ(frames, AchievementIcon::AchievementResetTimer);
  EXPECT_EQ(w.count<achievementBadge>(), 1);
  EXPECT_EQ(c.ShowAchievement[14], 2);

  // A further recompute while both wait announces nothing again.
  g.step(AchievementIcon::AchievementResetTimer + 5);
  game.icon().recomputeAchievements();
  g.step();
  EXPECT_EQ(w.count<achievementBadge>(), 0);
}

TEST(AchievementBanners, ACounterRaisedOutsidePlayIsAnnouncedAtTheNextStart) {
  AchievementGame game;
  Co().BirdsTapped = 13;  // as if counted where no button exists
  EXPECT_EQ(Co().ShowAchievement[9], 0);
  game.restartPlay();
  EXPECT_EQ(Co().ShowAchievement[9], 2);
  EXPECT_EQ(game.g().world().count<achievementBadge>(), 1);
}

TEST(AchievementSign, StandsOverTheButtonWhileAKindWaitsToBeClaimed) {
  AchievementGame game;
  GameHarness& g = game.g();
  rt::World& w = g.world();
  Controller& c = Co();
  EXPECT_EQ(w.count<QuestAnouncerComplete>(), 0);

  c.TotalFloorsBuild = 1;
  c.AdCampaignsLaunched = 1;
  game.icon().recomputeAchievements();
  ASSERT_EQ(w.count<QuestAnouncerComplete>(), 1);
  const QuestAnouncerComplete& sign = *w.first<QuestAnouncerComplete>();
  EXPECT_EQ(sign.x, 667);
  EXPECT_EQ(sign.y, 1190);
  g.step(40);
  EXPECT_EQ(sign.image_alpha, 1);
  EXPECT_EQ(sign.sprite_index, spr_questAnouncer);

  // One claim leaves a kind waiting: the same sign, and with ten medals the chest picture.
  c.AchievementMedals = 10;
  const rt::InstanceId id = sign.id;
  game.claim(10);
  g.step(2);
  ASSERT_NE(w.find<QuestAnouncerComplete>(id), nullptr);
  EXPECT_EQ(w.find<QuestAnouncerComplete>(id)->sprite_index, spr_chestAnouncer);

  game.claim(8);
  EXPECT_EQ(w.count<QuestAnouncerComplete>(), 0);
  // The next completion puts it up again.
  c.TotalFloorsBuild = 2;
  game.icon().recomputeAchievements();
  EXPECT_EQ(w.count<QuestAnouncerComplete>(), 1);
}

TEST(AchievementSign, ComesBackWithTheButtonAtEveryStartWhileAKindWaits) {
  AchievementGame game;
  game.start([](Controller& c) { c.BirdsTapped = 3; });
  EXPECT_EQ(game.g().world().count<QuestAnouncerComplete>(), 1);
  game.claim(9);
  game.restartPlay();
  EXPECT_EQ(game.g().world().count<QuestAnouncerComplete>(), 0);
}

// The piggy bank: 50 gems for each completed level, once, whatever restarts or reboots
// come between, kept in the save at once.
TEST(AchievementPiggyBank, GetsFiftyGemsOncePerCompletedLevelAcrossRestarts) {
  AchievementGame game;
  game.start([](Controller& c) {
    c.PiggyBankUnlocked = 2;
    c.PiggyBankDiamonds = 250;
  });
  Controller& c = Co();
  c.BirdsTapped = 13;
  game.icon().recomputeAchievements();
  EXPECT_EQ(c.PiggyBankDiamonds, 300);
  EXPECT_EQ(game.saved("PiggyBankDiamonds"), 300);

  // The sign is put up again by every start of Play while the kind waits: no more gems.
  game.restartPlay();
  game.restartPlay();
  EXPECT_EQ(Co().PiggyBankDiamonds, 300);
  game.open();  // closed and opened again from the save
  EXPECT_EQ(Co().PiggyBankDiamonds, 300);
  EXPECT_EQ(Co().ShowAchievement[9], 2);

  // A second kind completing while the sign stands, and the next level of the first.
  Co().TotalFloorsBuild = 1;
  game.icon().recomputeAchievements();
  EXPECT_EQ(Co().PiggyBankDiamonds, 350);
  game.claim(9);  // 13 birds pass the next target, 8
  EXPECT_EQ(Co().PiggyBankDiamonds, 400);
  game.open();
  EXPECT_EQ(Co().PiggyBankDiamonds, 400);
  EXPECT_EQ(game.saved("PiggyBankDiamonds"), 400);
}

TEST(AchievementPiggyBank, ALockedBankGetsNothingAndAFullOneStaysFull) {
  AchievementGame game;
  game.start([](Controller& c) { c.PiggyBankUnlocked = 0; });
  Co().TotalFloorsBuild = 1;
  game.icon().recomputeAchievements();
  EXPECT_EQ(Co().PiggyBankDiamonds, 0);
  // Unlocked later: the level done while it was locked is not paid afterwards.
  game.start([](Controller& c) {
    c.PiggyBankUnlocked = 2;
    c.PiggyBankDiamonds = 980;
  });
  EXPECT_EQ(Co().PiggyBankDiamonds, 980);
  Co().AdCampaignsLaunched = 1;
  game.icon().recomputeAchievements();
  EXPECT_EQ(Co().PiggyBankDiamonds, 1000);
  Co().BirdsTapped = 3;
  game.icon().recomputeAchievements();
  EXPECT_EQ(Co().PiggyBankDiamonds, 1000);
}

// A level bought in the floor panel counts toward its floor's kind; the kind is looked at
// when the tap ends.
TEST(AchievementCounters, ALevelBoughtCountsTowardItsFloorKind) {
  PanelGame p([](Controller& c) { c.AchFloorUpgradeAch[0] = 49; });
  p.open(0);
  p.tapLevel();
  p.t.g.step();
  EXPECT_EQ(Co().AchFloorUpgradeAch[0], 50);
  EXPECT_EQ(Co().ShowAchievement[3], 2);
  EXPECT_EQ(p.t.g.world().count<achievementBadge>(), 1);
  EXPECT_EQ(p.t.g.world().count<QuestAnouncerComplete>(), 1);
}

// Every star of a floor steps its rank badge up, a tier-up star too: each counts once
// toward the floor-rank kind and is saved with the level.
struct RankCase {
  const char* name;
  double level, bar, limit, next, stars, tier;  // the ground floor's ladder before the taps
  int taps;
  double steps;  // the rank badge's steps up
};
void PrintTo(const RankCase& r, std::ostream* os) { *os << r.name; }

class FloorRankSteps : public ::testing::TestWithParam<RankCase> {};

TEST_P(FloorRankSteps, CountTowardFloorRanksAndAreSaved) {
  const RankCase& r = GetParam();
  PanelGame p([&](Controller& c) {
    PanelGame::placeAtLevel(c, 0, r.level, r.bar, r.limit, r.next, r.stars, r.tier);
    c.EarlyRanksTutorial = 0;
  });
  p.open(0);
  p.tapLevelTimes(r.taps);
  const Controller& c = Co();
  EXPECT_EQ(c.FloorTotalLevel[1][0], r.level + r.taps);
  EXPECT_EQ(c.AchBuildingRankUpgrade, r.steps);
  EXPECT_EQ(c.CurrentAchievementProgress[12], r.steps);
  EXPECT_EQ(std::stod(fileEntries(p.t.g.saveFileText())["AchBuildingRankUpgrade"]), r.steps);
}

INSTANTIATE_TEST_SUITE_P(FloorPanel, FloorRankSteps,
                         ::testing::Values(RankCase{"LevelWithoutAStar", 5, 5, 10, 10, 0, 1, 1, 0},
                                           RankCase{"StarWithinATier", 9, 9, 10, 10, 0, 1, 1, 1},
                                           RankCase{"StarThatRaisesTheTier", 149, 49, 50, 150, 5, 1, 1, 1},
                                           RankCase{"TwoStars", 9, 9, 10, 10, 0, 1, 16, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second step completes the kind at its first target, and the chest gold, which
// multiplies by the counter, doubles with it on top of the star's own share.
TEST(AchievementCounters, TheSecondRankStepCompletesFloorRanksAndRaisesChestGold) {
  PanelGame p([](Controller& c) {
    PanelGame::placeAtLevel(c, 0, 9, 9, 10, 10, 0, 1);
    c.AchBuildingRankUpgrade = 1;
    c.TotalStarsGain = 0;
  });
  p.open(0);
  ASSERT_DOUBLE_EQ(scr_getChestPrice(), 12.5);  // a new game's 12.5 minutes of income
  p.tapLevel();
  p.t.g.step();
  const Controller& c = Co();
  EXPECT_EQ(c.AchBuildingRankUpgrade, 2);
  EXPECT_EQ(c.CurrentAchievementProgress[12], c.CurrentAchievementProgressMax[12]);
  EXPECT_EQ(c.ShowAchievement[12], 2);
  EXPECT_EQ(p.t.g.world().count<achievementBadge>(), 1);
  EXPECT_DOUBLE_EQ(scr_getChestPrice(), 12.5 * 2 * 2);  // the counter 2 and one star gained
}

// The three-video bonus counts its 30 gems toward the gems-from-adverts kind.
TEST(AchievementCounters, TheComboBonusPopupCountsItsGemsFromAdverts) {
  AchievementGame game;
  game.g().world().create<congratulationsTem>(0, 0, 0);
  EXPECT_EQ(Co().DiamondEarnFromAds, 30);
  EXPECT_EQ(Co().ShowAchievement[13], 2);
  EXPECT_EQ(game.saved("DiamondEarnFromAds"), 30);
}

}  // namespace
