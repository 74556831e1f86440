// A game killed while the combo bonus's popup is up, before or just after its chest button
// is tapped: the count the third video reset is never a chest lost. The next start opens the
// free Treasure chest once, and the popup does not come back to give a second one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "harness/game_harness.h"
#include "harness/killed_game.h"
#include "shop/advert_game.h"
#include "shop/adverts/congratulations_tem.h"
#include "state/state_test_support.h"

namespace fs = std::filesystem;

namespace {

constexpr int failedBeforeTheKill = 3;
// A device game past its first play with two videos counted toward the combo.
void prepareFolder(const std::string& dir) {
  GameHarness g(killed_game::onFolder(dir));
  g.bootToPlay();
  Controller& c = Co();
  c.CompletedFirstTutorial = 1;
  c.AdCombo = 2;
  c.Saving();
}  // the harness writes everything before it goes, so no writer thread runs at the fork

struct KillCase {
  const char* name;
  bool tapOpen;  // the popup's button tapped before the kill
  int frames;    // frames run after the popup's button stands (or after its tap)
};

void PrintTo(const KillCase& k, std::ostream* os) { *os << k.name; }

void stepAndPause(GameHarness& g, int frames) {
  for (int i = 0; i < frames; ++i) {
    g.step();
    usleep(killed_game::framePause);
  }
}

// The child: the third video on the multiplier panel, then the popup left up (or its
// button tapped) until the kill.
[[noreturn]] void comboAndDie(const std::string& dir, const KillCase& k) {
  AdvertGame a(killed_game::onFolder(dir));
  a.start();
  if (Co().AdCombo != 2 || !a.openMultiplierPanel()) _exit(failedBeforeTheKill);
  a.g().step(60);
  a.watchVideoOn(*a.first<watchAdButton>());
  if (!a.first<congratulationsTem>()) _exit(failedBeforeTheKill);
  a.g().saveFileText();  // the popup's save on the disk before the game goes on
  for (int i = 0; i < 60 && !a.first<bonusAdButton>(); ++i) stepAndPause(a.g(), 1);
  if (!a.first<bonusAdButton>()) _exit(failedBeforeTheKill);
  if (k.tapOpen) a.g().tap(bonusAdButton::placeX, bonusAdButton::placeY);
  stepAndPause(a.g(), k.frames);
  raise(SIGKILL);
  _exit(failedBeforeTheKill);
}

std::string fileText(const std::string& dir) {
  std::ifstream in(fs::path(dir) / "EX1.ini", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

using KilledUnderTheComboPopup = killed_game::KilledGameTest<KillCase>;

TEST_P(KilledUnderTheComboPopup, TheNextStartOpensTheFreeChestOnce) {
  prepareFolder(dir);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) comboAndDie(dir, GetParam());
  ASSERT_TRUE(killed_game::endedByItsKill(child));

  // The reset count and the kept chest are one write.
  std::map<std::string, std::string> before = fileEntries(fileText(dir));
  ASSERT_EQ(before["AdCombo"], "0") << "the popup's save reached the disk";
  EXPECT_EQ(before["PendingChest"], "2") << "the free Treasure chest is kept with the reset count";
  EXPECT_EQ(before["PendingChestFromAd"], "0") << "it is no advert's chest";
  EXPECT_EQ(before["DiamondEarnFromAds"], "30");

  GameHarness g(killed_game::onFolder(dir));
  g.bootToPlay();
  std::set<rt::InstanceId> chests;
  int popups = 0;
  for (int frame = 0; frame < 900; ++frame) {
    rt::World& w = g.world();
    if (const SoloChestOpening* s = w.first<SoloChestOpening>()) {
      chests.insert(s->id);
      EXPECT_EQ(s->ChestType, ChestKind::Treasure);
      EXPECT_EQ(s->SendFromAd, 0);
    }
    popups += w.count<congratulationsTem>();
    const chestCard* card = w.first<chestCard>();
    if (card && card->CardFullyOpened == 1)
      g.tap(360, 500);
    else
      g.step();
  }
  EXPECT_EQ(chests.size(), 1u) << "one chest, once";
  EXPECT_EQ(popups, 0);
  const Controller& c = Co();
  EXPECT_EQ(c.PendingChest, 0);
  EXPECT_EQ(c.AdCombo, 0);
  EXPECT_EQ(c.DiamondEarnFromAds, 30) << "the popup's gems are not counted again";
  std::map<std::string, std::string> after = fileEntries(g.saveFileText());
  EXPECT_EQ(after["PendingChest"], "0");
}

INSTANTIATE_TEST_SUITE_P(Moments, KilledUnderTheComboPopup,
                         ::testing::Values(KillCase{"PopupButtonShown", false, 5},
                                           KillCase{"PopupLeftUpAWhile", false, 120},
                                           KillCase{"OpenTappedBeforeTheChest", true, 1},
                                           KillCase{"OpenTappedChestLoading", true, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
