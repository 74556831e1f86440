// The rate prompt: offered once, at the opening of the floor above the third, its gift is
// the same for either answer, kept in the save at once, and never given twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "../tower/tower_game.h"
#include "growth/building/green_build_tab.h"
#include "journey/settings/build_timer_rate_ad_tem.h"
#include "presentation/toasts.h"
#include "state/controller.h"
#include "state/state_test_support.h"

namespace {

constexpr const char* androidPage = "https://store.example/android/hotel";
constexpr int h = 1;

enum class Answer { rate, decline };
struct AnswerCase {
  const char* label;
  Answer answer;
  std::vector<std::string> telemetry;  // calls ending so
};
// GoogleTest finds this by overload and prints the label in failure messages instead of the raw
// bytes of the case.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.label; }

// The two rows share no telemetry ending, so each answer is recognised by its own calls.
const AnswerCase answers[] = {
    {"Rate", Answer::rate, {"Walk Path |App Rated", "app|App Rate", "|I RATED|YES"}},
    {"Decline", Answer::decline, {"|I RATED|NO", "App Rated|Not App Rate"}},
};

class RatePrompt : public ::testing::TestWithParam<AnswerCase> {
 protected:
  // The harness boots first because the controller fields can only be set on a running game. The
  // scene is then restarted so that its objects are created from those fields.
  RatePrompt() : g(std::make_unique<GameHarness>(options())) {
    // The two store addresses differ, so opening the wrong platform's page would fail the check on
    // opened pages.
    g->platform().settings.androidStorePage = androidPage;
    g->platform().settings.iosStorePage = "https://store.example/ios/hotel";
    g->bootToPlay();
    Controller& c = Co();
    c.CompletedFirstTutorial = 1;
    TowerGame::openFloors(c, 2);
    // Two floors are made buildable because the test opens a floor twice: once to get the prompt
    // and once to see that it stays away.
    c.BuildableFloor[h][3] = c.BuildableFloor[h][4] = 1;
    // What the earlier floors unlocked is behind the player.
    c.GoldCreditCardUnlocked = c.CanGetSkinsInChests = c.ShopUnlocked = 1;
    c.SuperSaleUnlocked = c.DailyRewardsUnlocked = 1;
    g->world().restartScene();
    g->step(30);
  }
  static GameHarness::Options options(const std::string& dir = "") {
    GameHarness::Options o;
    o.dataDir = dir;
    return o;
  }
  // The floor that the tab above the tower offers, opened as its built tab does.
  void openNextFloor() {
    greenBuildTab* tab = g->world().first<greenBuildTab>();
    ASSERT_NE(tab, nullptr);
    // Calling the tab directly skips the purchase and the building time, which this test does not
    // examine.
    tab->openBuiltFloor();
    g->step();
  }
  BuildTimerRateAdTem* prompt() { return g->world().first<BuildTimerRateAdTem>(); }
  // The file is read afresh on each call. A key missing from it reads as an empty string through
  // the map's index, so the comparison fails rather than passing unnoticed.
  std::map<std::string, std::string> savedKeys() { return fileEntries(g->saveFileText()); }
  // The search covers every call since the start of the run, not just those after the answer.
  bool sentEndingWith(const std::string& tail) {
    const auto& calls = g->telemetry().calls;
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.ends_with(tail); });
  }
  void tapAnswer(Answer a) {
    // The two buttons are different types, so one branch is cast to their common base to give the
    // conditional a single type.
    rt::Instance* b = a == Answer::rate
                          ? static_cast<rt::Instance*>(g->world().first<builderTimerRateAdButton>())
                          : g->world().first<NoLoveButton>();
    ASSERT_NE(b, nullptr);
    g->tap(b->x, b->y);
  }

  std::unique_ptr<GameHarness> g;
};

TEST_P(RatePrompt, ShowsOnceAndGivesItsGiftOnceWhicheverAnswer) {
  const AnswerCase& a = GetParam();
  Controller& c = Co();
  openNextFloor();
  ASSERT_NE(prompt(), nullptr);
  // The value goes from 1 when offered to 2 when answered, and both stages are checked in the save
  // too.
  EXPECT_EQ(c.RatedGame, 1);
  EXPECT_EQ(savedKeys()["RatedGame"], "1") << "offered is kept before any answer";
  // The window is given up to 120 frames to come to rest before its button is tapped; the limit
  // keeps a stuck window from hanging the test.
  for (int i = 0; i < 120 && prompt()->Phase != temParent::atRest; ++i) g->step();
  EXPECT_EQ(g->world().first<Vegas>()->State, Focus::Busy);
  // The gift is measured against these amounts, so the test does not depend on what a new game
  // starts with.
  const double gems = c.Diamonds, cards = c.BoostHave5Min[3], chests = c.GoldChestsOwned;

  tapAnswer(a.answer);
  EXPECT_EQ(c.RatedGame, 2);
  EXPECT_EQ(c.Diamonds, gems + 50);
  EXPECT_EQ(c.BoostHave5Min[3], cards + 1);
  EXPECT_EQ(c.GoldChestsOwned, chests + 1);
  auto keys = savedKeys();
  EXPECT_EQ(keys["RatedGame"], "2");
  // The cast drops the decimals that to_string would print for a double: from 600 gems the
  // expected text is "650", not "650.000000".
  EXPECT_EQ(keys["Diamonds"], std::to_string(int(gems + 50)));
  EXPECT_EQ(keys["BoostHave5Min3"], std::to_string(int(cards + 1)));
  EXPECT_EQ(keys["GoldChestsOwned"], std::to_string(int(chests + 1)));
  EXPECT_EQ(g->world().count<GoldChestInventory>(), 1);
  for (const std::string& call : a.telemetry) EXPECT_TRUE(sentEndingWith(call)) << call;
  EXPECT_EQ(g->device().pagesOpened,
            a.answer == Answer::rate ? std::vector<std::string>{androidPage} : std::vector<std::string>{});

  // Both answers are gone with the first; a second tap there gives nothing.
  EXPECT_EQ(g->world().count<builderTimerRateAdButton>() + g->world().count<NoLoveButton>(), 0);
  // The buttons no longer exist to give a position, so the taps go to their fixed home places
  // while the window may still be closing.
  g->tap(builderTimerRateAdButton::homeX, builderTimerRateAdButton::homeY);
  g->tap(NoLoveButton::homeX, NoLoveButton::homeY);
  for (int i = 0; i < 200 && prompt(); ++i) g->step();
  EXPECT_EQ(prompt(), nullptr);
  EXPECT_EQ(c.Diamonds, gems + 50);
  EXPECT_EQ(g->device().pagesOpened.size(), a.answer == Answer::rate ? 1u : 0u);

  // Neither the next floor nor the next run offers it again or gives more.
  g->step(30);
  // This opening would qualify again but for the answer already recorded, so no prompt may appear.
  openNextFloor();
  EXPECT_EQ(prompt(), nullptr);
  const std::string dir = g->dataDir();
  g->saveFileText();
  // The second run starts on the first one's data folder and so reads its save. From here Co() is
  // called anew, because c was bound before this run began.
  auto later = std::make_unique<GameHarness>(options(dir));
  later->bootToPlay();
  later->step(30);
  EXPECT_EQ(Co().RatedGame, 2);
  EXPECT_EQ(Co().Diamonds, gems + 50);
  EXPECT_EQ(Co().BoostHave5Min[3], cards + 1);
  EXPECT_EQ(later->world().count<BuildTimerRateAdTem>(), 0);
}

// The labels become part of the test names, so they must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Answers, RatePrompt, ::testing::ValuesIn(answers),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
