// A chest in the save: the chest being opened is kept from the step that takes it until its
// last card has granted, each card counted in the save that holds its reward, so that a
// game closed in the middle deals the rest at its next start, once the play screen is free.
// Damaged chest counts and a damaged record load into their ranges and play on.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "harness/game_harness.h"
#include "harness/loaded_lines.h"
#include "harness/state_names.h"
#include "harness/timer_test_access.h"
#include "inventory/chests/chest_card.h"
#include "inventory/chests/chest_opening.h"
#include "inventory/chests/chest_price.h"
#include "inventory/chests/solo_chest_opening.h"
#include "state/controller.h"
#include "state/state_test_support.h"
#include "tower/guests/play_controll.h"
#include "tower/offline/idle_manager.h"
#include "tower/play/vegas.h"

namespace fs = std::filesystem;

namespace {

constexpr double hours5 = 5 * 3600;
constexpr double reportCloseX = 650, reportCloseY = 205;

// A device game on its own folder, closed and opened again as a player would.
class ChestInTheSave : public ::testing::Test {
 protected:
  void SetUp() override {
    static int n = 0;
    dir = (fs::temp_directory_path() / ("chest_save_" + std::to_string(getpid()) + "_" + std::to_string(n++)))
              .string();
    fs::create_directories(dir);
  }
  void TearDown() override {
    game.reset();
    fs::remove_all(dir);
  }
  // Opened secondsAway after the start time, the guests held back so that only the chest
  // and the offline report move the cash.
  GameHarness& open(double secondsAway = 0) {
    game.reset();
    GameHarness::Options o;
    o.dataDir = dir;
    game = std::make_unique<GameHarness>(o);
    game->advanceClock(secondsAway);
    game->bootToPlay();
    rt::TimerTestAccess::disarm(*game->world().first<playControll>(), playControll::arrivals);
    return *game;
  }
  // A first game past its first-play tutorial, with one Treasure chest in the inventory.
  GameHarness& openWithAChest(const std::function<void(Controller&)>& setup = {}) {
    open();
    Controller& c = Co();
    c.CompletedFirstTutorial = 1;
    c.GoldChestsOwned = 1;
    c.CanGetSkinsInChests = 1;
    if (setup) setup(c);
    c.Saving();
    return open();
  }
  // The inventory's chest button: the count drops and the chest opens in the same step.
  void takeTheChest() {
    Co().GoldChestsOwned -= 1;
    openChestNow(ChestKind::Treasure);
  }
  chestCard* openCard(int maxFrames = 200) {
    for (int i = 0; i < maxFrames; ++i, game->step())
      if (chestCard* c = game->world().first<chestCard>(); c && c->CardFullyOpened == 1) return c;
    return nullptr;
  }
  // Taps the open cards away; the places of the cards seen.
  std::vector<int> dealCards(int n) {
    std::vector<int> places;
    for (int i = 0; i < n; ++i) {
      chestCard* c = openCard();
      if (!c) break;
      places.push_back(c->idd);
      game->tap(360, 500);
    }
    return places;
  }
  std::optional<double> saved(const std::string& key) { return savedNumber(game->saveFileText(), key); }

  std::string dir;
  std::unique_ptr<GameHarness> game;
};

TEST_F(ChestInTheSave, IsKeptFromTheTakeAndEachCardCountsInTheSaveOfItsReward) {
  GameHarness& g = openWithAChest();
  const double money = Co().Money;
  takeTheChest();
  // The take: the count lowered and the chest kept, in one write.
  EXPECT_EQ(saved("GoldChestsOwned"), 0);
  EXPECT_EQ(saved("PendingChest"), 2);
  EXPECT_EQ(saved("PendingChestPriced"), 0);
  g.step(2);
  const double gold = g.world().first<SoloChestOpening>()->myPrice;
  EXPECT_EQ(saved("PendingChestPriced"), 1);
  EXPECT_DOUBLE_EQ(saved("PendingChestGold").value_or(NAN), gold);
  EXPECT_EQ(saved("PendingChestCards"), 0);
  g.step(35);  // the dealing screen fixes the cards as it is made
  EXPECT_EQ(saved("PendingChestCards"), 4);

  ASSERT_NE(openCard(), nullptr);  // the gold card
  EXPECT_EQ(saved("PendingChestCardsGiven"), 1);
  EXPECT_DOUBLE_EQ(saved("Money").value_or(NAN), money + gold);
  g.tap(360, 500);
  ASSERT_NE(openCard(), nullptr);
  EXPECT_EQ(saved("PendingChestCardsGiven"), 2);
  EXPECT_DOUBLE_EQ(
      saved("BoosterFragment" + std::to_string(g.world().first<chestCard>()->FragmentID)).value_or(NAN),
      Co().BoosterFragment[size_t(g.world().first<chestCard>()->FragmentID)]);
  dealCards(3);
  // The last card's save clears the chest.
  for (const char* key :
       {"PendingChest", "PendingChestPriced", "PendingChestCards", "PendingChestCardsGiven"})
    EXPECT_EQ(saved(key), 0) << key;
  EXPECT_EQ(saved("GoldChestsOwned"), 0);
}

// Closed as the third of four cards is dealt, opened five hours later: the offline report
// comes first, then the chest deals its last two cards, its gold not paid again and its
// count not given back.
TEST_F(ChestInTheSave, ADealCutShortGoesOnAfterTheOfflineReport) {
  openWithAChest();
  takeTheChest();
  EXPECT_EQ(dealCards(2), (std::vector<int>{1, 2}));
  ASSERT_NE(game->world().first<chestCard>(), nullptr);  // dealt, not yet granted
  const double money = Co().Money;

  GameHarness& g = open(hours5);
  EXPECT_DOUBLE_EQ(Co().Money, money);
  IdleManager* report = nullptr;
  for (int i = 0; i < 60 && !(report = g.world().first<IdleManager>()); ++i) g.step();
  ASSERT_NE(report, nullptr);
  rt::TimerTestAccess::disarm(*g.world().first<playControll>(),
                              playControll::arrivals);  // the absence restarted play
  g.step(30);
  EXPECT_EQ(g.world().count<SoloChestOpening>(), 0);  // the chest waits for the play screen
  const double pay = Co().IdleMoney;
  g.tap(reportCloseX, reportCloseY);
  for (int i = 0; i < 120 && !g.world().first<SoloChestOpening>(); ++i) g.step();
  ASSERT_NE(g.world().first<SoloChestOpening>(), nullptr);
  EXPECT_EQ(g.world().first<Vegas>()->State, Focus::Busy);

  EXPECT_EQ(dealCards(3), (std::vector<int>{3, 4}));
  EXPECT_DOUBLE_EQ(Co().Money, money + pay);
  EXPECT_EQ(Co().GoldChestsOwned, 0);
  EXPECT_EQ(Co().PendingChest, 0);
  g.step(25);
  EXPECT_EQ(g.world().first<Vegas>()->State, Focus::Wait);
  EXPECT_EQ(saved("PendingChest"), 0);
}

// Single keys, each alone in the file: the chest counts and the kept chest held to their
// fields' ranges ("nan" is no number and keeps the default).
TEST(DamagedChestValues, LoadIntoTheirRanges) {
  struct Case {
    const char* file;
    double (*got)(const Controller&);
    double want;
  };
  const Case cases[] = {
      {"GiftChestsOwned=-3\n", [](const Controller& c) { return c.GiftChestsOwned; }, 0},
      {"GoldChestsOwned=nan\n", [](const Controller& c) { return c.GoldChestsOwned; }, 0},
      {"SilverChestsOwned=1e300\n", [](const Controller& c) { return c.SilverChestsOwned; }, farCeiling},
      {"ActualGoldChestOwned=-1e300\n", [](const Controller& c) { return c.ActualGoldChestOwned; }, 0},
      {"DiamondChestsOwned=inf\n", [](const Controller& c) { return c.DiamondChestsOwned; }, 0},
      {"PendingChest=9\n", [](const Controller& c) { return c.PendingChest; }, 5},
      {"PendingChest=-1\n", [](const Controller& c) { return c.PendingChest; }, 0},
      {"PendingChestFromAd=7\n", [](const Controller& c) { return c.PendingChestFromAd; }, 1},
      {"PendingChestPriced=-2\n", [](const Controller& c) { return c.PendingChestPriced; }, 0},
      {"PendingChestGold=-5e9\n", [](const Controller& c) { return c.PendingChestGold; }, 0},
      {"PendingChestGoldMonada=-2.5\n", [](const Controller& c) { return c.PendingChestGoldMonada; }, 0},
      {"PendingChestCards=99\n", [](const Controller& c) { return c.PendingChestCards; }, 6},
      {"PendingChestCardsGiven=-4\n", [](const Controller& c) { return c.PendingChestCardsGiven; }, 0},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(loadedFromLines(k.file, k.got), k.want) << k.file;
  }
}

// A damaged kept chest never stops the game: a chest whose counts no deal of its kind has
// is dealt in full again, one with every card granted or of no kind is dropped.
TEST_F(ChestInTheSave, ADamagedKeptChestDealsInFullOrIsDropped) {
  struct Case {
    const char* name;
    const char* record;
    std::vector<int> places;
  };
  const Case cases[] = {
      {"counts of no deal", "PendingChest=3\nPendingChestCards=5\nPendingChestCardsGiven=2\n", {1, 2, 3, 4}},
      {"granted past the count", "PendingChest=2\nPendingChestCards=4\nPendingChestCardsGiven=6\n", {}},
      {"every card granted", "PendingChest=4\nPendingChestCards=4\nPendingChestCardsGiven=4\n", {}},
      {"no kind", "PendingChest=2.5\nPendingChestCards=4\nPendingChestCardsGiven=1\n", {}},
      {"a huge gold",
       "PendingChest=5\nPendingChestPriced=1\nPendingChestGold=1e300\nPendingChestGoldMonada=1e300\n",
       {1, 2, 3, 4}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    openWithAChest();
    game.reset();
    writeRawFile((fs::path(dir) / "EX1.ini").string(),
                 "[EX1]\nCompletedFirstTutorial=1\n" + std::string(k.record));
    GameHarness& g = open();
    EXPECT_EQ(dealCards(6), k.places);
    g.step(30);
    EXPECT_EQ(Co().PendingChest, 0);
    EXPECT_EQ(g.world().count<ChestOpening>(), 0);
    EXPECT_EQ(g.world().first<Vegas>()->State, Focus::Wait);
    EXPECT_EQ(saved("PendingChest"), 0);
  }
}

}  // namespace
