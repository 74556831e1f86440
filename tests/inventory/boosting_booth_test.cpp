// The booster kiosk: the factor and badges it sums from the running timers, where it stands
// on the roof, its lock, its overlay and pulse, and the cards granted to the inventory.
#include <gtest/gtest.h>

#include <vector>

#include "booth_game.h"
#include "inventory/booster_kinds.h"
#include "inventory/boosting_booth_show_timer.h"
#include "inventory/grant_booster_card.h"
#include "presentation/sprite_table.h"
#include "runtime/draw/sprite_bank.h"
#include "state/state_test_support.h"
#include "tower/play/front_page_ads.h"
#include "tower/play/tower_geometry.h"

namespace {

struct SumCase {
  const char* name;
  std::vector<Timer> running;
  double multi, main, shortest;
};
void PrintTo(const SumCase& k, std::ostream* os) { *os << k.name; }

class BoosterSum : public testing::TestWithParam<SumCase> {};

TEST_P(BoosterSum, AddsTheRunningFactorsAndPicksTheBadgeAndTheFirstToEnd) {
  const SumCase& k = GetParam();
  BoothGame b;
  Co().ShortTimeBadgeId = 7;  // as a booster that ran earlier left it
  runOnly(Co(), k.running);
  b.kiosk().recomputeBoosters();
  EXPECT_EQ(Co().MultiBadge, k.multi);
  EXPECT_EQ(Co().MainBadgeDraw, k.main);
  EXPECT_EQ(Co().ShortTimeBadgeId, k.shortest);
  EXPECT_EQ(b.kiosk().hasBadge(), k.main > 0);
  if (k.main > 0) {
    EXPECT_EQ(b.kiosk().BadgeSpr, boosterKind(int(k.main)).badge);
    EXPECT_EQ(b.kiosk().CircleSpr, boosterKind(int(k.main)).circle);
    EXPECT_EQ(b.kiosk().framesLeft(boostingBooth::tick), 1);
    EXPECT_EQ(b.kiosk().framesLeft(boostingBooth::pulse), 30);
  }
}

constexpr BoosterTime hour{0, 1, 0, 0};
std::vector<Timer> allTen() {
  std::vector<Timer> all;
  for (int k = 1; k <= boosterKinds; ++k) all.push_back({k, {0, 0, 0, double(60 - k)}});
  return all;
}

INSTANTIATE_TEST_SUITE_P(
    Boosters, BoosterSum,
    testing::Values(SumCase{"noneRunsAndTheLastShortestStays", {}, 1, 0, 7},
                    SumCase{"kindsOneAndThree", {{1, hour}, {3, {0, 0, 59, 59}}}, 12, 3, 3},
                    SumCase{"allTen", allTen(), 3887, 10, 10},
                    SumCase{
                        "equalTimesGoToTheHigherKind", {{2, hour}, {5, hour}, {8, {1, 0, 0, 0}}}, 555, 8, 5},
                    SumCase{"daysCountBeforeHours", {{4, {1, 0, 0, 0}}, {6, {0, 23, 59, 59}}}, 120, 6, 6},
                    SumCase{"kindTenSharesKindEightsCircle", {{10, hour}}, 2000, 10, 10}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST(BoosterKinds, KindTenShowsKindEightsRaysAndCircle) {
  EXPECT_EQ(boosterKind(10).rays, boosterKind(8).rays);
  EXPECT_EQ(boosterKind(10).circle, boosterKind(8).circle);
  EXPECT_NE(boosterKind(10).badge, boosterKind(8).badge);
}

// The overlay shows the strongest kind's badge with the time of the one that ends first.
TEST(BoothOverlay, ShowsTheStrongestBadgeTheFirstTimeToEndAndTheFactor) {
  BoothGame b({{2, {0, 0, 3, 0}}, {7, {0, 5, 0, 0}}});
  b.t.g.step();
  const boostingBoothShowTimer& o = *b.t.g.world().first<boostingBoothShowTimer>();
  EXPECT_EQ(o.specialID, b.kiosk().id);
  EXPECT_EQ(o.depth, -12);
  EXPECT_EQ(o.ActualTextDraw, "0:02:59");
  EXPECT_TRUE(b.t.g.drewText("x205"));
  bool badge = false;
  for (const auto& s : b.t.g.canvas().sprites)
    if (s.spr == boosterKind(7).badge) {
      badge = true;
      EXPECT_EQ(s.x, b.kiosk().x);
      EXPECT_EQ(s.y, b.kiosk().y - 152);
    }
  EXPECT_TRUE(badge);
  EXPECT_FALSE(b.drewSprite(boosterKind(2).badge));
}

struct PlaceCase {
  const char* name;
  int floors;  // totalFloors
  double skin;
  int baseFloor;  // whose base line the kiosk stands on
  double x, dy;
};
void PrintTo(const PlaceCase& k, std::ostream* os) { *os << k.name; }

class BoothPlace : public testing::TestWithParam<PlaceCase> {};

// Over the build row, or over the top floor once all eight stand, at the skin's offset.
TEST_P(BoothPlace, StandsOnTheRoofAtTheSkinsOffset) {
  const PlaceCase& k = GetParam();
  TowerGame t;
  t.start([&](Controller& c) {
    TowerGame::openFloors(c, k.floors);
    c.TowerSkin[1] = k.skin;
  });
  t.g.step();
  const boostingBooth& kiosk = *t.g.world().first<boostingBooth>();
  EXPECT_EQ(kiosk.depth, -6);
  EXPECT_EQ(kiosk.x, k.x);
  EXPECT_EQ(kiosk.y, tower::floorBaseLine(k.baseFloor) + k.dy);
}

INSTANTIATE_TEST_SUITE_P(Boosters, BoothPlace,
                         testing::Values(PlaceCase{"freshTower", 0, 1, 2, 546, 94},
                                         PlaceCase{"sevenFloors", 6, 1, 8, 546, 94},
                                         PlaceCase{"eightFloors", 7, 1, 8, 546, 94},
                                         PlaceCase{"skinSix", 2, 6, 4, 360, -361},
                                         PlaceCase{"skinFourteen", 2, 14, 4, 556, -106}),
                         [](const auto& info) { return std::string(info.param.name); });

// The equip button re-places the kiosk for a new skin at once.
TEST(BoothPlace, MovesForANewSkin) {
  BoothGame b;
  Co().TowerSkin[1] = 6;
  b.kiosk().placeBoothForSkin();
  b.t.g.step();
  EXPECT_EQ(b.kiosk().x, 360);
  EXPECT_EQ(b.kiosk().y, tower::floorBaseLine(2) - 361);
}

TEST(BoothLock, IsDrawnUntilTheInventoryIsUnlocked) {
  TowerGame t;
  t.start([](Controller& c) { c.UnlockInventory = 0; });
  t.g.step();
  auto lockDrawn = [&] {
    for (const auto& s : t.g.canvas().sprites)
      if (s.spr == spr_boostingBoothLock) return true;
    return false;
  };
  EXPECT_TRUE(lockDrawn());
  // The kiosk's name is written across its middle; the lock hangs below it, not on it.
  for (const auto& s : t.g.canvas().sprites) {
    if (s.spr != spr_boostingBoothLock) continue;
    const rt::SpriteInfo& kiosk = rt::sprites().info(spr_boostingBooth);
    const rt::SpriteInfo& lock = rt::sprites().info(spr_boostingBoothLock);
    const boostingBooth& k = *t.g.world().first<boostingBooth>();
    const double nameBottom = k.y - kiosk.yorig + kiosk.height * 0.6;
    EXPECT_GT(s.y - lock.yorig * s.ys, nameBottom) << "the lock covers the kiosk's name";
    EXPECT_LE(s.y + (lock.height - lock.yorig) * s.ys, k.y - kiosk.yorig + kiosk.height);
  }
  Co().UnlockInventory = 1;
  t.g.step();
  EXPECT_FALSE(lockDrawn());
}

// The circle grows with the tower's height for 69 frames, 30 frames after a recompute, and
// pulses again 90 frames after each while a badge shows.
TEST(BoothPulse, LastsSixtyNineFramesAndComesBackWhileABadgeShows) {
  TowerGame t;
  t.start([](Controller& c) {
    TowerGame::openFloors(c, 3);
    runOnly(c, {{5, {0, 2, 0, 0}}});
  });
  const boostingBooth& k = *t.g.world().first<boostingBooth>();
  t.g.step(30);
  EXPECT_DOUBLE_EQ(k.ciSize, 0.3);
  EXPECT_DOUBLE_EQ(k.ciAlpha, 0.55 - 0.008);
  t.g.step(67);
  EXPECT_NEAR(k.ciSize, 0.3 * 68, 1e-9);
  t.g.step();
  EXPECT_EQ(k.ciSize, 0);
  EXPECT_EQ(k.ciAlpha, 0.55);
  EXPECT_EQ(k.framesLeft(boostingBooth::pulse), 90);
}

// A grant is in the file at once: the full save does not hold the cards.
TEST(GrantBoosterCard, IsInTheSaveFileAtOnce) {
  BoothGame b;
  grantBoosterCard(BoosterKind::X50, BoosterDuration::min10, 2);
  grantBoosterCard(BoosterKind::X2, BoosterDuration::Day4, 1);
  EXPECT_EQ(Co().BoostHave10Min[5], 2);
  EXPECT_EQ(Co().BoostBadgeOn[5], 0) << "a grant starts no timer";
  auto keys = fileEntries(b.t.g.saveFileText());
  EXPECT_EQ(keys["BoostHave10Min5"], "2");
  EXPECT_EQ(keys["BoostHave4Day1"], "1");
}

// The rate prompt's gift, left unanswered and given at the next start of play: its x10
// card is saved with the gems and the chest.
TEST(GrantBoosterCard, TheRatingGiftsCardIsSavedAtTheStartOfPlay) {
  TowerGame t;
  t.start([](Controller& c) { c.RatedGame = 1; });
  EXPECT_EQ(Co().RatedGame, 2);
  auto keys = fileEntries(t.g.saveFileText());
  EXPECT_EQ(keys["BoostHave5Min3"], "1");
  EXPECT_EQ(keys["RatedGame"], "2");
}
