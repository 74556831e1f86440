// A game killed at any frame after the achievement chest's tap: the ten medals and the chest
// go together, so the next start on the same folder deals the Gift chest once, after the
// cards the killed game had granted, and the medals are gone; or, killed before the tap
// reached the disk, it keeps the ten medals and deals nothing.
#include <gtest/gtest.h>

#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "harness/game_harness.h"
#include "harness/killed_game.h"
#include "harness/timer_test_access.h"
#include "inventory/chests/chest_card.h"
#include "inventory/chests/chest_opening.h"
#include "inventory/chests/chest_price.h"
#include "inventory/chests/solo_chest_opening.h"
#include "journey/achievements/achievements_tem.h"
#include "presentation/focus_panel.h"
#include "state/controller.h"
#include "state/state_test_support.h"
#include "tower/guests/play_controll.h"

namespace fs = std::filesystem;

namespace {

constexpr double startMoney = 1000, fullMedals = 10;
constexpr int giftCards = 3;
constexpr int failedBeforeTheKill = 3;
constexpr double iconX = 667, iconY = 1210, chestX = 600, chestY = 359;
void holdGuests(GameHarness& g) {
  rt::TimerTestAccess::disarm(*g.world().first<playControll>(), playControll::arrivals);
}

// A device game past its first play with the medal bar full.
void prepareFolder(const std::string& dir) {
  GameHarness g(killed_game::onFolder(dir));
  g.bootToPlay();
  Controller& c = Co();
  c.CompletedFirstTutorial = 1;
  c.AchievementMedals = fullMedals;
  c.Money = startMoney;
  c.MoneyMonada = 0;
  c.Saving();
}  // the harness writes everything before it goes, so no writer thread runs at the fork

// The child: opens the achievements panel, puts the finger on the open chest and runs frame
// by frame, tapping each dealt card away once it is open, until it kills itself after
// running killAt frames from the chest's tap.
[[noreturn]] void tapTheChestAndDie(const std::string& dir, int killAt) {
  GameHarness g(killed_game::onFolder(dir));
  g.bootToPlay();
  holdGuests(g);
  g.step(60);  // the bottom bar has popped in
  g.tap(iconX, iconY);
  g.step(6);
  rt::World& w = g.world();
  const AchievementsTem* panel = w.first<AchievementsTem>();
  if (!panel || panel->State != Focus::Wait || Co().AchievementMedals != fullMedals)
    _exit(failedBeforeTheKill);
  w.fingerDown(chestX, chestY);
  for (int frame = 0;; ++frame) {
    if (frame == killAt) raise(SIGKILL);
    g.step();
    usleep(killed_game::framePause);
    const chestCard* card = w.first<chestCard>();
    if (w.fingerIsDown())
      w.fingerUp(360, 500);
    else if (card && card->CardFullyOpened == 1)
      w.fingerDown(360, 500);
  }
}

// The save file's numbers, by key.
std::map<std::string, double> savedNumbers(const std::string& dir) {
  std::ifstream in(fs::path(dir) / "EX1.ini", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::map<std::string, double> out;
  for (const auto& [k, v] : fileEntries(ss.str())) {
    try {
      out[k] = std::stod(v);
    } catch (...) {
    }
  }
  return out;
}

using KilledAfterTheAchievementChest = killed_game::KilledGameTest<int>;

TEST_P(KilledAfterTheAchievementChest, TheNextStartDealsTheChestOnceAndTheMedalsAreGone) {
  prepareFolder(dir);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) tapTheChestAndDie(dir, GetParam());
  ASSERT_TRUE(killed_game::endedByItsKill(child));

  // What the killed game had written last: the medals taken exactly when the chest was.
  std::map<std::string, double> before = savedNumbers(dir);
  const bool taken = before["AchievementMedals"] == 0;
  const bool kept = before["PendingChest"] != 0;
  ASSERT_TRUE(taken || (before["AchievementMedals"] == fullMedals && !kept))
      << "the medals kept beside the chest: " << before["AchievementMedals"];
  const int given = kept ? int(before["PendingChestCardsGiven"]) : taken ? giftCards : 0;

  // The next start deals what was left of the chest, each place once, and nothing more.
  GameHarness g(killed_game::onFolder(dir));
  g.bootToPlay();
  holdGuests(g);
  const TieredAmount gold = chestGold();
  ASSERT_GT(gold.value, 0);
  ASSERT_EQ(gold.tier, 0);
  EXPECT_DOUBLE_EQ(before["Money"], startMoney + (given >= 1 ? gold.value : 0));
  std::vector<int> places;
  int openings = 0;
  bool onScreen = false;
  for (int frame = 0; frame < 600; ++frame) {
    rt::World& w = g.world();
    const bool showing = w.first<SoloChestOpening>() || w.first<ChestOpening>();
    openings += showing && !onScreen;
    onScreen = showing;
    if (const chestCard* card = w.first<chestCard>(); card && card->CardFullyOpened == 1) {
      places.push_back(card->idd);
      g.tap(360, 500);
    } else {
      g.step();
    }
  }
  std::vector<int> rest(size_t(kept ? giftCards - given : 0));
  std::iota(rest.begin(), rest.end(), given + 1);
  EXPECT_EQ(places, rest);
  EXPECT_EQ(openings, kept ? 1 : 0);

  const Controller& c = Co();
  EXPECT_EQ(c.PendingChest, 0);
  EXPECT_EQ(c.AchievementMedals, taken ? 0 : fullMedals);
  EXPECT_DOUBLE_EQ(c.Money, startMoney + (taken ? gold.value : 0));
  EXPECT_EQ(c.GiftChestsOwned, 0);
  g.saveFileText();  // every write on the disk
  std::map<std::string, double> after = savedNumbers(dir);
  EXPECT_EQ(after["PendingChest"], 0);
  EXPECT_EQ(after["AchievementMedals"], taken ? 0 : fullMedals);
}

// Every frame from the tap to past the gold card, granted some 46 frames after the tap, and
// two after the chest's last card.
std::vector<int> killFrames() {
  std::vector<int> frames(61);
  std::iota(frames.begin(), frames.end(), 0);
  frames.insert(frames.end(), {90, 150});
  return frames;
}

INSTANTIATE_TEST_SUITE_P(FramesAfterTheTap, KilledAfterTheAchievementChest, ::testing::ValuesIn(killFrames()),
                         [](const auto& info) { return "Frame" + std::to_string(info.param); });

}  // namespace
