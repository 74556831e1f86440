// A game killed at any frame of a chest's opening, from the loading screen to the last card:
// the chest taken is never lost and never paid twice. The next start deals the cards the
// killed game had not granted, after those it had, and each reward arrives once.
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
#include "state/controller.h"
#include "state/state_test_support.h"
#include "tower/guests/play_controll.h"

namespace fs = std::filesystem;

namespace {

constexpr double startMoney = 1000;
constexpr int treasureCards = 4;
constexpr int failedBeforeTheKill = 3;
void holdGuests(GameHarness& g) {
  rt::TimerTestAccess::disarm(*g.world().first<playControll>(), playControll::arrivals);
}

// A device game past its first play with one Treasure chest in the inventory, skin cards on.
void prepareFolder(const std::string& dir) {
  {
    GameHarness g(killed_game::onFolder(dir));
    g.bootToPlay();
    Controller& c = Co();
    c.CompletedFirstTutorial = 1;
    c.GoldChestsOwned = 1;
    c.CanGetSkinsInChests = 1;
    c.Money = startMoney;
    c.MoneyMonada = 0;
    c.Saving();
  }  // the harness writes everything before it goes, so no writer thread runs at the fork
}

// The child: opens the chest as the inventory's button does and taps each card away once it
// is open, one frame at a time, until it kills itself after frame killAt.
[[noreturn]] void openAndDie(const std::string& dir, int killAt) {
  GameHarness g(killed_game::onFolder(dir));
  g.bootToPlay();
  holdGuests(g);
  if (Co().GoldChestsOwned != 1) _exit(failedBeforeTheKill);
  if (killAt == 0) raise(SIGKILL);
  Co().GoldChestsOwned -= 1;
  openChestNow(ChestKind::Treasure);
  for (int frame = 1;; ++frame) {
    rt::World& w = g.world();
    const chestCard* card = w.first<chestCard>();
    if (w.fingerIsDown())
      w.fingerUp(360, 500);
    else if (card && card->CardFullyOpened == 1)
      w.fingerDown(360, 500);
    g.step();
    usleep(killed_game::framePause);
    if (frame == killAt) raise(SIGKILL);
  }
}

std::string fileText(const std::string& dir) {
  std::ifstream in(fs::path(dir) / "EX1.ini", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The save file's numbers, by key.
std::map<std::string, double> savedNumbers(const std::string& text) {
  std::map<std::string, double> out;
  for (const auto& [k, v] : fileEntries(text)) {
    try {
      out[k] = std::stod(v);
    } catch (...) {
    }
  }
  return out;
}

double fragmentsIn(std::map<std::string, double>& s) {
  double n = 0;
  for (int k = 1; k <= boosterKinds; ++k) n += s["BoosterFragment" + std::to_string(k)];
  return n;
}
double skinFragmentsIn(std::map<std::string, double>& s) {
  double n = 0;
  for (int e = 1; e <= 8; ++e) n += s["HotelSkinFragments" + std::to_string(e)];
  return n;
}

struct KillCase {
  const char* name;
  int frame;  // the last frame the killed game ran
};

using KilledDuringAChest = killed_game::KilledGameTest<KillCase>;

TEST_P(KilledDuringAChest, TheNextStartDealsTheRestAndEachRewardArrivesOnce) {
  prepareFolder(dir);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) openAndDie(dir, GetParam().frame);
  ASSERT_TRUE(killed_game::endedByItsKill(child));

  // What the killed game had written last, a whole file whichever write it was.
  std::map<std::string, double> before = savedNumbers(fileText(dir));
  const bool taken = before["GoldChestsOwned"] == 0;
  const bool kept = before["PendingChest"] != 0;
  const int given = kept ? int(before["PendingChestCardsGiven"]) : taken ? treasureCards : 0;
  ASSERT_TRUE(taken || (before["GoldChestsOwned"] == 1 && !kept)) << "a chest counted and kept at once";
  if (kept) {
    EXPECT_EQ(before["PendingChest"], 2);
  }

  GameHarness g(killed_game::onFolder(dir));
  g.bootToPlay();
  holdGuests(g);
  const TieredAmount gold = chestGold();
  ASSERT_GT(gold.value, 0);
  ASSERT_EQ(gold.tier, 0);
  // The snapshot holds the gold exactly when it holds the gold card.
  EXPECT_DOUBLE_EQ(before["Money"], startMoney + (given >= 1 ? gold.value : 0));
  const double fragmentsBefore = fragmentsIn(before), skinsBefore = skinFragmentsIn(before);
  const int fragmentCardsBefore = std::max(0, std::min(given, 3) - 1);
  EXPECT_GE(fragmentsBefore, 10 * fragmentCardsBefore);
  EXPECT_LE(fragmentsBefore, 22 * fragmentCardsBefore);
  EXPECT_EQ(skinsBefore == 0, given < 4);

  // The resumed deal, tapped through: the places not granted, each once.
  std::vector<int> places;
  double fragments = 0, skins = 0;
  for (int frame = 0; frame < 600; ++frame) {
    rt::World& w = g.world();
    if (const chestCard* card = w.first<chestCard>(); card && card->CardFullyOpened == 1) {
      places.push_back(card->idd);
      fragments += card->Kind == ChestCardKind::BoosterFragmentCard ? card->actualBoosterAmount : 0;
      skins += card->Kind == ChestCardKind::HotelSkinCard ? card->actualHotelSkinsAmount : 0;
      g.tap(360, 500);
    } else {
      g.step();
    }
    if (Co().PendingChest == 0 && !w.first<SoloChestOpening>() && !w.first<ChestOpening>()) break;
  }
  std::vector<int> rest(size_t(kept ? treasureCards - given : 0));
  std::iota(rest.begin(), rest.end(), given + 1);
  EXPECT_EQ(places, rest);

  const Controller& c = Co();
  EXPECT_EQ(c.PendingChest, 0);
  EXPECT_EQ(c.GoldChestsOwned, taken ? 0 : 1);  // never given back
  EXPECT_DOUBLE_EQ(c.Money, startMoney + (taken ? gold.value : 0));
  double fragmentsNow = 0, skinsNow = 0;
  for (int k = 1; k <= boosterKinds; ++k) fragmentsNow += c.BoosterFragment[size_t(k)];
  for (int e = 1; e <= 8; ++e) skinsNow += c.HotelSkinFragments[size_t(e)];
  EXPECT_EQ(fragmentsNow, fragmentsBefore + fragments);
  EXPECT_EQ(skinsNow, skinsBefore + skins);
  g.step(30);
  std::map<std::string, double> after = savedNumbers(g.saveFileText());
  EXPECT_EQ(after["PendingChest"], 0);
  EXPECT_EQ(after["GoldChestsOwned"], taken ? 0 : 1);
}

// The gold card is granted on frame 46 and each next card 20 frames after the one before;
// the chest ends on frame 124.
INSTANTIATE_TEST_SUITE_P(Frames, KilledDuringAChest,
                         ::testing::Values(KillCase{"BeforeTheTake", 0}, KillCase{"JustTaken", 1},
                                           KillCase{"JustPriced", 3}, KillCase{"BarFilling", 20},
                                           KillCase{"DealingBeforeTheFirstCard", 40},
                                           KillCase{"GoldCardGranted", 50},
                                           KillCase{"FirstFragmentGranted", 72},
                                           KillCase{"SecondFragmentGranted", 92},
                                           KillCase{"SkinCardGranted", 112}, KillCase{"AfterTheChest", 150}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
