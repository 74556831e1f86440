// A new player is guided from the first frame: the greeting, the first guest and its sale,
// the first floor upgrade and the first floor built, each step taken where a box or an
// arrow points; and first play waits for the offline report.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness/timer_test_access.h"
#include "journey/tutorials/first_play_tutorial.h"
#include "journey/tutorials/floor_climb_tutorial.h"
#include "journey/tutorials/tutorial_controll.h"
#include "play_steps.h"
#include "presentation/pointer_arrows.h"
#include "presentation/x_button2.h"
#include "shop/piggy_bank/piggy_bank_tem.h"
#include "state/controller.h"
#include "state/state_test_support.h"
#include "tower/floor_panel/solo_upgrade_tems.h"
#include "tower/floor_panel/upgrade_button.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/guests/customer.h"
#include "tower/guests/tutorial_arrow.h"
#include "tower/offline/idle_manager.h"
#include "tower/play/vegas.h"
#include "tower/tower_game.h"
#include "tutorial_steps.h"

namespace {

using play::arrowOn;
using play::mainScreen;

std::vector<std::string> tutorialMarks(GameHarness& g) {
  std::vector<std::string> marks;
  for (const std::string& call : g.telemetry().calls) {
    const std::string key = "|Tutorials Completed|";
    const size_t at = call.find(key);
    if (call.rfind("cloud|", 0) == 0 && at != std::string::npos)
      marks.push_back(call.substr(at + key.size()));
  }
  return marks;
}

bool sentWalkPath(GameHarness& g, const std::string& label) {
  const auto& calls = g.telemetry().calls;
  return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) {
    return c.rfind("analytics|", 0) == 0 && c.find("Walk Path ") != std::string::npos &&
           c.size() >= label.size() && c.compare(c.size() - label.size(), label.size(), label) == 0;
  });
}

}  // namespace

TEST(FirstPlayJourney, ANewDeviceGameIsGuidedToItsFirstFloor) {
  GameHarness g;  // a phone, first start
  g.bootToPlay();
  rt::World& w = g.world();
  ASSERT_EQ(Co().CompletedFirstTutorial, 0);
  EXPECT_EQ(mainScreen(g), Focus::Busy);

  ASSERT_TRUE(tutorial::readAndDismiss<StartTutorial1>(g));
  EXPECT_EQ(mainScreen(g), Focus::Busy);
  ASSERT_TRUE(tutorial::readAndDismiss<StartTutorial2>(g));
  // The guest comes in at the left door with its pointer, the only guest of first play.
  ASSERT_EQ(w.count<Customer>(), 1);
  const Customer& guest = *w.first<Customer>();
  EXPECT_EQ(guest.Tutorial3, 1);
  EXPECT_EQ(guest.x, 87);
  EXPECT_EQ(w.count<TutorialArrow>(), 1);

  ASSERT_TRUE(tutorial::readAndDismiss<StartTutorial3>(g));
  EXPECT_EQ(mainScreen(g), Focus::Busy);
  ASSERT_TRUE(tutorial::readAndDismiss<StartTutorial5>(g));
  EXPECT_EQ(Co().CompletedFirstTutorial, 1);
  EXPECT_EQ(mainScreen(g), Focus::Wait);
  EXPECT_EQ(savedText(g.saveFileText(), "CompletedFirstTutorial"), "1");

  // The falling pointer lands on the ground floor's button; tapping it opens the panel,
  // whose level button carries the next pointer.
  const soloUpgradeTems* level = play::pointedFirstLevel(g);
  ASSERT_NE(level, nullptr);
  const double levelBefore = Co().FloorTotalLevel[1][0];
  g.tap(level->x, level->y);
  EXPECT_EQ(Co().FloorTotalLevel[1][0], levelBefore + 1);
  EXPECT_TRUE(sentWalkPath(g, "Tutorial 6 (First Upgrade)"));
  EXPECT_EQ(arrowOn<TutorialSArrow>(g, level->id), nullptr);

  g.step(30);
  const X_Button2* close = w.first<X_Button2>();
  ASSERT_NE(close, nullptr);
  g.tap(close->x, close->y);
  ASSERT_TRUE(g.stepUntil([&] { return !w.first<UpgradeTem>() && mainScreen(g) == Focus::Wait; }, 200));

  // Back after two hours away, the player collects the offline pay; a few minutes more pay
  // for the first floor, and the build tab then carries an arrow.
  ASSERT_TRUE(play::awayAndBack(g, 2 * 3600));
  ASSERT_TRUE(play::buildFirstFloorAtTheArrow(g));

  ASSERT_TRUE(tutorial::readAndDismiss<FloorClimbTutorial1>(g));
  EXPECT_EQ(mainScreen(g), Focus::Busy);
  ASSERT_TRUE(tutorial::readAndDismiss<FloorClimbTutorial2>(g));
  EXPECT_EQ(mainScreen(g), Focus::Busy);
  g.step(FloorClimbTutorial2::handBackFrames);
  EXPECT_EQ(mainScreen(g), Focus::Wait);
  EXPECT_EQ(w.count<TutorialParent>(), 0);
  EXPECT_EQ(tutorialMarks(g), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  for (const char* path : {"Tutorial 1, (Hey Boss...)", "Tutorial 2, (Guest here soon...)",
                           "Tutorial 3, (Guest getting served...)", "Tutorial 4, (Great Our First Sale)"})
    EXPECT_TRUE(sentWalkPath(g, path)) << path;
}

// A phone back after hours away during first play: the offline report opens first, and the
// first box waits for it in steps of 100 frames, each check saving, under a Busy screen.
TEST(FirstPlayJourney, TheFirstBoxWaitsForTheOfflineReport) {
  GameHarness g;
  g.bootToPlay();
  rt::World& w = g.world();
  g.advanceClock(5 * 3600);
  ASSERT_TRUE(g.stepUntil([&] { return w.first<IdleManager>() != nullptr; }, 600));
  TutorialControll& tc = *w.first<TutorialControll>();
  ASSERT_EQ(tc.Tutorial1, 1);
  rt::TimerTestAccess::disarm(Co(), Controller::autoSave);
  for (int check = 0; check < 3; ++check) {
    SCOPED_TRACE(check);
    Co().Diamonds = 600 + check;  // only a save writes it
    ASSERT_GT(tc.framesLeft(TutorialControll::startFirstPlayTutorial), 0);
    g.step(tc.framesLeft(TutorialControll::startFirstPlayTutorial));
    EXPECT_EQ(fileEntries(g.saveFileText())["Diamonds"], std::to_string(600 + check));
    EXPECT_EQ(tc.framesLeft(TutorialControll::startFirstPlayTutorial), TutorialControll::firstPlayEvery);
    EXPECT_EQ(w.count<StartTutorial1>(), 0);
    EXPECT_EQ(mainScreen(g), Focus::Busy);
  }
  g.tap(play::offlineCloseX, play::offlineCloseY);
  ASSERT_TRUE(g.stepUntil([&] { return !w.first<IdleManager>(); }, 200));
  const int next = tc.framesLeft(TutorialControll::startFirstPlayTutorial);
  ASSERT_GT(next, 0);
  g.step(next - 1);
  EXPECT_EQ(mainScreen(g), Focus::Busy);
  EXPECT_EQ(w.count<StartTutorial1>(), 0);
  g.step();
  EXPECT_EQ(w.count<StartTutorial1>(), 1);
  EXPECT_EQ(tc.Tutorial1, 0);
}

// The first floor's pictures hand the screen back through the hand-back, which reveals a
// waiting unlock first: the screen stays Busy under the revealed window.
TEST(FirstPlayJourney, TheFloorPicturesRevealAWaitingUnlockBeforeFreeingTheScreen) {
  struct Case {
    const char* name;
    bool piggyBankWaits;
  };
  for (const Case& k : {Case{"nothing waits", false}, Case{"the piggy bank waits", true}}) {
    SCOPED_TRACE(k.name);
    TowerGame t;
    t.start([&](Controller& c) { c.PiggyBankUnlocked = k.piggyBankWaits ? 1 : 0; });
    t.g.world().create<FloorClimbTutorial1>(0, 0, 0);
    EXPECT_EQ(t.screen().State, Focus::Busy);
    ASSERT_TRUE(tutorial::readAndDismiss<FloorClimbTutorial1>(t.g));
    ASSERT_TRUE(tutorial::readAndDismiss<FloorClimbTutorial2>(t.g));
    EXPECT_EQ(t.screen().State, Focus::Busy);
    t.g.step(FloorClimbTutorial2::handBackFrames);
    EXPECT_EQ(t.screen().State, k.piggyBankWaits ? Focus::Busy : Focus::Wait);
    EXPECT_EQ(t.g.world().count<PiggyBankTem>(), k.piggyBankWaits ? 1 : 0);
  }
}
