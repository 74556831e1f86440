// Every tutorial box tells the player how to go on: a picture box explains its headline
// with a line, and each box shows "Tap to continue" once a tap takes it on, not before.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "../attack/battle_game.h"
#include "attack/electric/electric_icon.h"
#include "growth/building/green_build_tab.h"
#include "harness/drawn_boxes.h"
#include "harness/timer_test_access.h"
#include "journey/tutorial_steps.h"
#include "journey/tutorials/attack_tutorial.h"
#include "journey/tutorials/electric_attack_tutorial.h"
#include "journey/tutorials/electric_upgrades_tutorial.h"
#include "journey/tutorials/first_play_tutorial.h"
#include "journey/tutorials/floor_climb_tutorial.h"
#include "journey/tutorials/in_attack_tutorial.h"
#include "state/controller.h"
#include "tower/play/vegas.h"

namespace {

const std::string hint = "Tap to continue";

template <class Box>
TutorialParent* waitFor(GameHarness& g) {
  g.stepUntil([&] { return g.world().first<Box>() != nullptr; }, 600);
  return g.world().first<Box>();
}

void pastFirstPlay(Controller& c) { c.CompletedFirstTutorial = 1; }

struct PictureBoxCase {
  const char* name;
  const char* explanation;
  std::function<TutorialParent*(BattleGame&)> reach;  // as a player meets the box
};

std::ostream& operator<<(std::ostream& o, const PictureBoxCase& c) { return o << c.name; }

const PictureBoxCase pictureBoxes[] = {
    {"GuestsClimb", "Guests now visit the floors above too",
     [](BattleGame& b) {
       b.t.start([](Controller& c) {
         pastFirstPlay(c);
         c.BuildableFloor[1][1] = 1;  // built, waiting to be opened
       });
       b.t.g.step(5);
       const greenBuildTab* tab = b.t.g.world().first<greenBuildTab>();
       if (tab) b.t.g.tap(tab->x, tab->y);
       return waitFor<FloorClimbTutorial1>(b.t.g);
     }},
    {"BuildFloors", "Every new floor earns you more cash",
     [](BattleGame& b) {
       b.t.start([](Controller& c) {
         pastFirstPlay(c);
         c.BuildableFloor[1][1] = 1;
       });
       b.t.g.step(5);
       const greenBuildTab* tab = b.t.g.world().first<greenBuildTab>();
       if (tab) b.t.g.tap(tab->x, tab->y);
       EXPECT_TRUE(tutorial::readAndDismiss<FloorClimbTutorial1>(b.t.g));
       return waitFor<FloorClimbTutorial2>(b.t.g);
     }},
    {"AttackHotels", "Raid other hotels and take their cash",
     [](BattleGame& b) {
       b.t.start([](Controller& c) {
         pastFirstPlay(c);
         TowerGame::openFloors(c, 1);
         c.AttackIsUnlocked = 1;
         c.ElectricityFeelShow = 1;
       });
       // A panel hands the screen back: the hand-back reveals attack mode.
       b.t.screen().State = Focus::Busy;
       rt::TimerTestAccess::arm(b.t.screen(), Vegas::resumeMainScreen, 1);
       return waitFor<AttackTutorial>(b.t.g);
     }},
    {"TapAFloor", "Strike a floor with lightning to break it",
     [](BattleGame& b) {
       b.enterWith(16, 100, [](Controller& c) {
         pastFirstPlay(c);
         TowerGame::openFloors(c, 1);
         c.InAttackTutorialVar = 1;
       });
       return waitFor<InAttackTutorial>(b.t.g);
     }},
    {"StrikesCostPower", "Every lightning strike uses some power",
     [](BattleGame& b) {
       b.t.start([](Controller& c) {
         pastFirstPlay(c);
         c.FirstLightningTutorial = 0;
         c.ElectricAttackTutorialVar = 1;
       });
       return waitFor<ElectricAttackTutorial>(b.t.g);
     }},
    {"PowerRefills", "Your power fills up again over time",
     [](BattleGame& b) {
       b.t.start([](Controller& c) {
         pastFirstPlay(c);
         c.FirstLightningTutorial = 0;
         c.ElectricAttackTutorialVar = 1;
       });
       EXPECT_TRUE(tutorial::readAndDismiss<ElectricAttackTutorial>(b.t.g));
       return waitFor<ElectricAttackTutorial2>(b.t.g);
     }},
    {"UpgradePower", "Spend cash for harder strikes and more power",
     [](BattleGame& b) {
       b.t.start([](Controller& c) {
         pastFirstPlay(c);
         c.TotalBattlesPlayed = 5;
       });
       b.t.g.step(5);
       b.t.g.tap(ElectricIcon::placeX, ElectricIcon::placeY);
       return waitFor<ElectricUpgradesTutorial>(b.t.g);
     }},
};

class PictureBoxHints : public ::testing::TestWithParam<PictureBoxCase> {};

TEST_P(PictureBoxHints, ExplainTheHeadlineAndSayTapToContinueOnceATapCounts) {
  BattleGame b;
  GameHarness& g = b.t.g;
  TutorialParent* box = GetParam().reach(b);
  ASSERT_NE(box, nullptr);
  const rt::InstanceId id = box->id;
  auto live = [&] { return g.world().find<TutorialParent>(id); };
  ASSERT_TRUE(g.stepUntil([&] { return live()->TemAnimationPhase == 4; }, 60));
  g.step();
  ASSERT_EQ(live()->canExit, 0);
  EXPECT_TRUE(g.drewText(GetParam().explanation));
  EXPECT_FALSE(g.drewText(hint)) << "a tap does nothing yet";
  ASSERT_TRUE(g.stepUntil([&] { return live()->canExit == 1; }, 90));
  g.step();
  EXPECT_TRUE(g.drewText(GetParam().explanation));
  EXPECT_TRUE(g.drewText(hint));
  // The tap it asks for takes the box on, and the lines go with the fade.
  g.tap(360, live()->boxY);
  g.step();
  EXPECT_FALSE(g.drewText(hint));
  EXPECT_FALSE(g.drewText(GetParam().explanation));
}

// The line under the headline stays on the box's picture, however long it is.
TEST_P(PictureBoxHints, TheExplanationStaysOnThePicture) {
  BattleGame b;
  GameHarness& g = b.t.g;
  TutorialParent* box = GetParam().reach(b);
  ASSERT_NE(box, nullptr);
  const rt::InstanceId id = box->id;
  ASSERT_TRUE(g.stepUntil([&] { return g.world().find<TutorialParent>(id)->TemAnimationPhase == 4; }, 60));
  g.step();
  // The picture is drawn just before its lines.
  const rt::RecordingCanvas& frame = g.canvas();
  int firstLine = -1;
  for (const auto& t : frame.texts)
    if (t.text == GetParam().explanation && (firstLine < 0 || t.seq < firstLine)) firstLine = t.seq;
  ASSERT_GE(firstLine, 0);
  const rt::RecordingCanvas::SpriteCall* picture = nullptr;
  for (const auto& s : frame.sprites)
    if (s.seq == firstLine - 1) picture = &s;
  ASSERT_NE(picture, nullptr);
  const rt::Box on = drawnBox(*picture);
  int lines = 0;
  for (const auto& t : frame.texts) {
    if (t.text != GetParam().explanation) continue;
    ++lines;
    EXPECT_GE(t.box.x, on.x) << "runs past the picture's left edge";
    EXPECT_LE(t.box.x + t.box.w, on.x + on.w) << "runs past the picture's right edge";
  }
  EXPECT_GT(lines, 0);
}

INSTANTIATE_TEST_SUITE_P(Boxes, PictureBoxHints, ::testing::ValuesIn(pictureBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

// A text box: no hint while its page types, the hint once the page is out; the first
// tap while typing shows the whole page, and with it the hint.
TEST(TextBoxHint, ShowsOnceThePageIsOutAndGoesWithTheFade) {
  GameHarness g;  // a phone, first start: the greeting comes
  g.bootToPlay();
  TutorialParent* box = waitFor<StartTutorial1>(g);
  ASSERT_NE(box, nullptr);
  const rt::InstanceId id = box->id;
  auto live = [&] { return g.world().find<TutorialParent>(id); };
  ASSERT_TRUE(g.stepUntil([&] { return !live()->Text_Out.empty(); }, 60));
  ASSERT_EQ(live()->TextEnded, 0);
  EXPECT_FALSE(g.drewText(hint));
  g.tap(360, live()->boxY);  // shows the whole page
  g.step();
  ASSERT_EQ(live()->TextEnded, 1);
  EXPECT_TRUE(g.drewText(hint));
  g.tap(360, live()->boxY);
  g.step();
  EXPECT_FALSE(g.drewText(hint));
}

}  // namespace
