// The attack tutorials: the box and darkness at the attack reveal, the first battle's box
// with its glove, the floor frames of every battle, the two electricity boxes that end in
// the name panel, the electricity upgrades box, and a first battle guided from the reveal
// to its result and home.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "../attack/battle_game.h"
#include "attack/battle/end_attack_button.h"
#include "attack/battle/ending_screen_result.h"
#include "attack/electric/electric_icon.h"
#include "attack/electric/electric_upgrades_tem.h"
#include "attack/lobby/attack_mode_button.h"
#include "attack/lobby/attack_mode_tem.h"
#include "attack/lobby/enter_your_name_tem.h"
#include "attack/lobby/lobby_buttons.h"
#include "harness/timer_test_access.h"
#include "journey/tutorial_steps.h"
#include "journey/tutorials/attack_tutorial.h"
#include "journey/tutorials/attack_tutorial_corners.h"
#include "journey/tutorials/attack_tutorial_darkness.h"
#include "journey/tutorials/electric_attack_tutorial.h"
#include "journey/tutorials/electric_upgrades_tutorial.h"
#include "journey/tutorials/electricity_show_arrow.h"
#include "journey/tutorials/in_attack_tutorial.h"
#include "journey/tutorials/tutorial_glove.h"
#include "presentation/pointer_arrows.h"
#include "presentation/tem_parent.h"
#include "presentation/tutorial_dark.h"
#include "state/state_test_support.h"

namespace {

// Compares the whole recorded line, so every field must match, the user id included; walked() is
// the looser check.
bool sent(GameHarness& g, const std::string& call) {
  const auto& calls = g.telemetry().calls;
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}
// A walk-path event, whatever version its category carries.
bool walked(GameHarness& g, const std::string& label) {
  const auto& calls = g.telemetry().calls;
  // The prefix fixes the channel and the suffix fixes the complete last field. The category text
  // between them is free to change, and a label that only ends in the same words does not match
  // because the suffix starts at the walk-path marker.
  return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) {
    return c.starts_with("analytics|") && c.ends_with(": Walk Path |" + label);
  });
}

// Attack mode earned on a hotel of two floors, its reveal due at the next hand-back.
void attackEarned(Controller& c) {
  c.CompletedFirstTutorial = 1;
  // The argument is the number of the highest open floor, so 1 gives the ground floor and one
  // above it.
  TowerGame::openFloors(c, 1);
  c.AttackIsUnlocked = 1;
  c.ElectricityFeelShow = 1;
}

// The hand-back that reveals attack mode, then steps until its box has come.
AttackTutorial& reveal(TowerGame& t) {
  // Puts the screen in the state of a panel about to hand back: held Busy, with the resume timer
  // due in one frame. The limit of 100 frames leaves room for that frame and the 60 the box waits
  // after it.
  t.screen().State = Focus::Busy;
  rt::TimerTestAccess::arm(t.screen(), Vegas::resumeMainScreen, 1);
  EXPECT_TRUE(t.stepUntil([&] { return t.g.world().first<AttackTutorial>(); }, 100));
  return *t.g.world().first<AttackTutorial>();
}

TEST(AttackStep, TheRevealDarkensAllButTheAttackButtonAndHoldsTheScreen) {
  TowerGame t(rt::osAndroid);
  t.start(attackEarned);
  rt::World& w = t.g.world();
  // Read before reveal(), which itself steps the world until the box stands.
  const long revealed = w.frame();
  AttackTutorial& box = reveal(t);
  // One frame for the armed timer to fire, then 60 until the box: 61 in all.
  EXPECT_EQ(w.frame() - revealed, 1 + 60) << "60 frames after the reveal";
  EXPECT_EQ(box.depth, -32);
  EXPECT_EQ(t.screen().State, Focus::Busy);
  EXPECT_TRUE(walked(t.g, "Attack Tutorial Appeared"));
  EXPECT_TRUE(sent(t.g, "cloud|" + Co().UserID + "|Tutorials Completed|7 (Attack)"));
  ASSERT_EQ(w.count<AttackTutorialDarkness>(), 1);
  // A smaller depth lies nearer the player. The darkness at -31 is behind the button at -32, and
  // the arrow at -33 is in front of both.
  EXPECT_EQ(w.first<AttackTutorialDarkness>()->depth, -31);
  const AttackModeButton& button = *w.first<AttackModeButton>();
  EXPECT_EQ(button.depth, -32) << "the button stands above the darkness";
  ASSERT_NE(w.find(button.tutorialArrow), nullptr);
  EXPECT_EQ(w.find(button.tutorialArrow)->depth, -33);

  // The box read, the darkness and the held screen stay for the button.
  ASSERT_TRUE(tutorial::readAndDismiss<AttackTutorial>(t.g));
  // A long wait after the box has gone, so that a delayed release of the screen or a lobby opening
  // by itself would show up here.
  t.g.step(120);
  EXPECT_EQ(t.screen().State, Focus::Busy);
  EXPECT_EQ(w.count<AttackTutorialDarkness>(), 1);
  EXPECT_EQ(w.count<AttackModeTem>(), 0);
}

// The button acts on the same finger-down the box may take: early, only the button acts.
struct ButtonTap {
  const char* name;
  int framesIn;
  // Whether the tap that opens the lobby also takes the box away.
  bool boxFades;
};
// The two cases lie on either side of the box's tap delay: at 10 frames it ignores the finger, at
// 55 it accepts it.
const ButtonTap buttonTaps[] = {{"BeforeTheBoxTakesTaps", 10, false}, {"AfterItsFiftyFrames", 55, true}};

class AttackButtonTap : public ::testing::TestWithParam<ButtonTap> {};

TEST_P(AttackButtonTap, OpensTheLobbyAndRemovesTheDarkness) {
  TowerGame t(rt::osAndroid);
  t.start(attackEarned);
  rt::World& w = t.g.world();
  // The id is kept instead of the reference because in one case the box is destroyed before the
  // last check, and an id can still be looked up then.
  const rt::InstanceId box = reveal(t).id;
  // One frame fewer, because the tap itself advances the game: 9 frames are stepped for the case
  // of 10.
  t.g.step(GetParam().framesIn - 1);
  t.g.tap(AttackModeButton::homeX, AttackModeButton::homeY);
  EXPECT_EQ(w.count<AttackModeTem>(), 1);
  EXPECT_EQ(w.count<AttackTutorialDarkness>(), 0);
  // With the darkness gone the button drops back from -32 to -28, no longer raised above
  // everything else.
  EXPECT_EQ(w.first<AttackModeButton>()->depth, -28);
  t.g.step(60);  // past the box's own tap delay
  // The 60 frames let an accepted tap finish fading the box. They also show that an early tap is
  // not remembered and applied once the delay has passed.
  EXPECT_EQ(w.exists(box), !GetParam().boxFades);
  if (!GetParam().boxFades) {
    EXPECT_TRUE(tutorial::readAndDismiss<AttackTutorial>(t.g)) << "a later tap takes it";
  }
  // In the early case the box was dismissed over the open lobby, so this also shows that the
  // dismissing tap did not reach through and close it.
  EXPECT_EQ(w.count<AttackModeTem>(), 1) << "the lobby stays open";
}
INSTANTIATE_TEST_SUITE_P(Taps, AttackButtonTap, ::testing::ValuesIn(buttonTaps),
                         [](const auto& info) { return std::string(info.param.name); });

// The darkness covers all but the strip round the attack button.
TEST(AttackStep, TheDarknessLeavesTheAttackButtonsStripClear) {
  TowerGame t(rt::osAndroid);
  t.start(attackEarned);
  reveal(t);
  // The canvas holds what was drawn, so a frame is stepped with the darkness in place before its
  // rectangles are read.
  t.g.step();
  int dark = 0;
  bool stripCovered = false;
  for (const auto& r : t.g.canvas().rects) {
    // Picks out the darkness by its black colour and its own alpha, with a small tolerance for
    // rounding; other rectangles on the canvas are passed over.
    if (r.colour != 0 || std::abs(r.alpha - AttackTutorialDarkness::darkAlpha) > 1e-9) continue;
    ++dark;
    // A rectangle covers the strip only if x 360 lies strictly inside it and its lower edge passes
    // 1205. One that spans the full width but ends at 1205 does not count.
    if (r.x1 < 360 && r.x2 > 360 && r.y2 > 1205) stripCovered = true;
  }
  // The count also keeps the strip check honest, since with no darkness drawn at all nothing would
  // cover the strip either.
  EXPECT_EQ(dark, 3);
  EXPECT_FALSE(stripCovered);
}

class FirstBattle : public ::testing::Test {
 protected:
  void enter(int seed) {
    g.enterWith(seed, 100, [](Controller& c) {
      c.CompletedFirstTutorial = 1;
      TowerGame::openFloors(c, 1);  // attack mode needs a floor above the ground
      c.InAttackTutorialVar = 1;
    });
    // The glove and the first strike use floor 1, so the seed must give a hotel that has one. A
    // failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_GE(g.hotel().totalFloors, 1);
    // Taken after the battle scene is entered, so framesIn() counts battle frames and not the
    // setup before them.
    started = g.t.g.world().frame();
  }
  long framesIn() { return g.t.g.world().frame() - started; }
  template <class T>
  int count() {
    return g.t.g.world().count<T>();
  }
  BattleGame g;
  long started = 0;
};

TEST_F(FirstBattle, TheBoxHoldsTheBattleThenTheGlovePointsAtFloorOneUntilTheFirstStrike) {
  enter(16);
  rt::World& w = g.t.g.world();
  const EnemyVegas& b = g.battle();
  ASSERT_TRUE(g.t.stepUntil([&] { return w.first<InAttackTutorial>(); }, 70));
  EXPECT_EQ(framesIn(), 60);
  EXPECT_EQ(w.first<InAttackTutorial>()->depth, -35);
  EXPECT_EQ(b.State, Focus::Busy);
  EXPECT_EQ(g.saved("InAttackTutorial"), 0) << "written as the box comes";

  // Taps on the floors do nothing while the box stands, nor does the box take them early.
  for (int i = 0; i < 22; ++i) {  // two frames a tap
    // The 22 taps take 44 frames, from frame 60 to 104. The loop stops as soon as the box starts
    // to fade, so the check below reports an early dismissal.
    g.tapFloor(1);
    if (w.first<InAttackTutorial>()->Fading != 0) break;
  }
  EXPECT_EQ(w.first<InAttackTutorial>()->Fading, 0);
  // The full 100 shows that none of those taps became a strike, since a strike costs electricity.
  EXPECT_EQ(Co().ElectricPower, 100);
  ASSERT_TRUE(tutorial::readAndDismiss<InAttackTutorial>(g.t.g));
  // The box came at frame 60 and the ignored taps ran to 104, so 105 is the earliest it could have
  // been taken.
  EXPECT_GE(framesIn(), 105);
  EXPECT_EQ(b.State, Focus::Wait);
  ASSERT_EQ(count<TutorialGlove>(), 1);
  EXPECT_TRUE(walked(g.t.g, "1st Battle Entered"));
  g.t.g.step(3);
  const TutorialGlove& glove = *w.first<TutorialGlove>();
  EXPECT_TRUE(glove.visible);
  EXPECT_EQ(glove.depth, -25);
  EXPECT_EQ(glove.x, 360);
  // The glove's height follows from the floor's own base line, so it stays on floor 1 whatever
  // hotel the seed builds.
  EXPECT_DOUBLE_EQ(glove.y, EnemyTowerControll::floorBaseLine(1) + 170);

  ASSERT_TRUE(g.waitForHammer());
  g.strike(1);
  // One strike costs 25: 100 becomes 75.
  EXPECT_EQ(Co().ElectricPower, 75);
  EXPECT_EQ(count<TutorialGlove>(), 0);
  EXPECT_EQ(count<AttackTutorialCorners>(), 0);
  // The first strike clears this flag, and the electricity boxes on the way home wait for that.
  EXPECT_EQ(Co().FirstLightningTutorial, 0);
}

// Every battle frames each floor from its start until its first strike.
TEST_F(FirstBattle, EveryBattleFramesItsFloorsUntilTheFirstStrike) {
  // No setup is passed, so the first battle's box is not asked for and the frames must appear
  // without it.
  g.enterWith(21, 100);
  rt::World& w = g.t.g.world();
  g.t.g.step(4);
  // totalFloors leaves out the ground floor: a value of 3 means four floors and four frames.
  const int floors = g.hotel().totalFloors + 1;
  ASSERT_EQ(count<AttackTutorialCorners>(), floors);
  EXPECT_EQ(count<InAttackTutorial>(), 0);
  const EnemyVegas& b = g.battle();
  w.forEach<AttackTutorialCorners>([&](AttackTutorialCorners& c) {
    EXPECT_TRUE(c.visible);
    EXPECT_EQ(c.depth, -23);
    EXPECT_DOUBLE_EQ(c.y, EnemyTowerControll::floorBaseLine(c.idd) + 45) << "floor " << c.idd;
  });
  g.t.g.step(30);  // the frame breathes
  const double wobble = b.WobbleSize;
  // At exactly 1 the scale checks below could not tell a breathing frame from a still one.
  ASSERT_NE(wobble, 1);
  int drawn = 0;
  for (const auto& s : g.t.g.canvas().sprites)
    if (s.spr == spr_attackTutorialCorners) {
      ++drawn;
      // Both base scales are multiplied by the battle's shared wobble. At a wobble of 1.02 the
      // sprite would be drawn at 0.9843 across and 0.9384 down.
      EXPECT_NEAR(s.xs, 0.965 * wobble, 1e-9);
      EXPECT_NEAR(s.ys, 0.92 * wobble, 1e-9);
    }
  EXPECT_EQ(drawn, floors);

  ASSERT_TRUE(g.waitForHammer());
  // Striking one floor removes the frames of all floors, not just its own.
  g.strike(0);
  EXPECT_EQ(count<AttackTutorialCorners>(), 0);
}

// Leaving before any strike: the box is not shown again, and the electricity boxes wait for
// a battle with a strike; that one's way home brings them once.
TEST_F(FirstBattle, LeftBeforeAnyStrikeTheElectricityBoxesWaitForABattleWithOne) {
  enter(16);
  rt::World& w = g.t.g.world();
  ASSERT_TRUE(g.t.stepUntil([&] { return w.first<InAttackTutorial>(); }, 70));
  const EndAttackButton* leave = w.first<EndAttackButton>();
  ASSERT_NE(leave, nullptr);
  g.t.g.tap(leave->x, leave->y);
  ASSERT_TRUE(g.t.g.stepUntilScene("Play", 5));
  // Long enough for an electricity box to appear if leaving had wrongly started one.
  g.t.g.step(120);
  // Cleared when the box came, not when it was read, so leaving with the box still up uses it up.
  // The lightning flag below stays 1 because nothing was struck.
  EXPECT_EQ(Co().InAttackTutorialVar, 0);
  EXPECT_EQ(Co().FirstLightningTutorial, 1);
  EXPECT_EQ(count<ElectricAttackTutorial>(), 0);
  EXPECT_EQ(g.t.screen().State, Focus::Wait);

  w.changeScene("EnemyHotel");
  g.t.g.step();
  // A battle that still owes its box starts Busy, so Wait on the first frame already rules a
  // second box out; the 120 frames after it cover the 60-frame delay as well.
  EXPECT_EQ(g.battle().State, Focus::Wait) << "no second box";
  g.t.g.step(120);
  EXPECT_EQ(count<InAttackTutorial>(), 0);
  ASSERT_TRUE(g.waitForHammer());
  g.strike(0);
  ASSERT_EQ(Co().FirstLightningTutorial, 0);

  // Both the scene start and the new dispatcher raise the check: one chain starts.
  w.changeScene("Play");
  g.t.g.step();
  EXPECT_EQ(count<ElectricAttackTutorial>(), 1);
  // Cleared and saved as the first box appears. That is what makes the second raising of the check
  // find nothing to start.
  EXPECT_EQ(Co().ElectricAttackTutorialVar, 0);
  EXPECT_EQ(g.saved("ElectricAttackTutorialVar"), 0);
  EXPECT_EQ(g.t.screen().State, Focus::Busy);
}

TEST(ElectricAttackStep, TwoBoxesUnderADarkenedScreenThenTheNamePanelGivesTheScreenBack) {
  TowerGame t(rt::osAndroid);
  t.start([](Controller& c) {
    c.CompletedFirstTutorial = 1;
    // The state left by a battle with a strike: the lightning flag cleared and the boxes still
    // owed. Both are needed for the chain to start.
    c.FirstLightningTutorial = 0;
    c.ElectricAttackTutorialVar = 1;
  });
  rt::World& w = t.g.world();
  ASSERT_EQ(w.count<ElectricAttackTutorial>(), 1);
  EXPECT_EQ(w.first<ElectricAttackTutorial>()->depth, -32);
  EXPECT_EQ(t.screen().State, Focus::Busy);

  ASSERT_TRUE(tutorial::readAndDismiss<ElectricAttackTutorial>(t.g));
  ASSERT_EQ(w.count<ElectricAttackTutorial2>(), 1);
  EXPECT_TRUE(sent(t.g, "cloud|" + Co().UserID + "|ElectricityTut2|"));
  ASSERT_EQ(w.count<TutorialDark>(), 1);
  EXPECT_EQ(w.first<TutorialDark>()->depth, -31);
  ASSERT_EQ(w.count<ElectricityShowArrow>(), 1);
  t.g.step(3);
  const ElectricityShowArrow& arrow = *w.first<ElectricityShowArrow>();
  EXPECT_TRUE(arrow.visible);
  EXPECT_EQ(arrow.depth, -45);
  EXPECT_DOUBLE_EQ(arrow.x, 155);
  EXPECT_DOUBLE_EQ(arrow.y, 135) << "the tower at rest";
  EXPECT_EQ(w.count<EnterYourNameTem>(), 0);
  // Still set while the second box stands; it is cleared when the name panel opens.
  EXPECT_EQ(Co().NameAskTutorial, 1);

  ASSERT_TRUE(tutorial::readAndDismiss<ElectricAttackTutorial2>(t.g));
  EXPECT_EQ(w.count<TutorialDark>(), 0);
  EXPECT_EQ(w.count<ElectricityShowArrow>(), 0);
  EXPECT_EQ(w.count<EnterYourNameTem>(), 1);
  EXPECT_EQ(Co().NameAskTutorial, 0);
  // The hold passes from the boxes to the name panel without a gap, and only closing the panel
  // gives the screen back.
  EXPECT_EQ(t.screen().State, Focus::Busy);

  // The panel creates its button some time after it appears, so the button is waited for before
  // its place is read.
  ASSERT_TRUE(t.stepUntil([&] { return w.first<EnterNameOkButton>(); }, 120));
  t.g.step(3);
  t.g.tap(w.first<EnterNameOkButton>()->x, w.first<EnterNameOkButton>()->y);
  ASSERT_TRUE(t.stepUntil([&] { return w.count<EnterYourNameTem>() == 0; }, 120));
  EXPECT_EQ(t.screen().State, Focus::Wait);

  t.start();
  EXPECT_EQ(w.count<ElectricAttackTutorial>(), 0) << "shown once";
}

// The arrow stands under the meter: right of the shield box while the compact head-up
// display is on, and with the tower as it scrolls.
struct ArrowPlace {
  const char* name;
  int shieldUi;
  double scrolled;  // the tower's scroll offset from rest
  double x;
};
const ArrowPlace arrowPlaces[] = {
    {"AtRest", 0, 0, 155}, {"CompactHud", 1, 0, 262}, {"TowerScrolledUp", 0, 300, 155}};

class ElectricityArrow : public ::testing::TestWithParam<ArrowPlace> {};

TEST_P(ElectricityArrow, PointsUpAtTheMeter) {
  TowerGame t(rt::osAndroid);
  t.start([](Controller& c) {
    c.CompletedFirstTutorial = 1;
    TowerGame::openFloors(c, 3);
    c.ShieldUIIsOn = GetParam().shieldUi;
    c.FirstLightningTutorial = 0;
    c.ElectricAttackTutorialVar = 1;
  });
  ASSERT_TRUE(tutorial::readAndDismiss<ElectricAttackTutorial>(t.g));
  // Rest is read from the running game, so the offset is right for a tower of any height.
  const double rest = t.screen().y;
  t.screen().y = rest + GetParam().scrolled;
  t.g.step(4);
  const ElectricityShowArrow* arrow = t.g.world().first<ElectricityShowArrow>();
  ASSERT_NE(arrow, nullptr);
  EXPECT_DOUBLE_EQ(arrow->x, GetParam().x);
  // The arrow moves one for one with the tower: scrolled by 300 it stands at 435.
  EXPECT_DOUBLE_EQ(arrow->y, 135 + GetParam().scrolled);
  const auto& drawn = t.g.canvas().sprites;
  const auto it = std::find_if(drawn.begin(), drawn.end(),
                               [](const auto& c) { return c.spr == spr_electricityShowArrow; });
  ASSERT_NE(it, drawn.end());
  // A negative vertical scale flips the picture, so an arrow drawn pointing down points up at the
  // meter.
  EXPECT_EQ(it->ys, -1) << "upside down";
}
INSTANTIATE_TEST_SUITE_P(Places, ElectricityArrow, ::testing::ValuesIn(arrowPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ElectricUpgradesStep, TheBoxHoldsThePanelAndHandsItBackTwentyFramesAfter) {
  TowerGame t(rt::osAndroid);
  t.start([](Controller& c) {
    c.CompletedFirstTutorial = 1;
    c.TotalBattlesPlayed = 5;
  });
  rt::World& w = t.g.world();
  t.g.step(5);
  t.g.tap(ElectricIcon::placeX, ElectricIcon::placeY);
  ElectricUpgradesTem* panel = w.first<ElectricUpgradesTem>();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(w.count<ElectricUpgradesTutorial>(), 1);
  EXPECT_EQ(w.first<ElectricUpgradesTutorial>()->depth, -35);
  t.g.step(48);
  EXPECT_EQ(panel->State, Focus::Busy);
  ASSERT_TRUE(tutorial::readAndDismiss<ElectricUpgradesTutorial>(t.g));
  // Stopping one frame short and then stepping once pins the hand-back to its exact frame.
  t.g.step(ElectricUpgradesTutorial::handBackFrames - 1);
  EXPECT_EQ(panel->State, Focus::Busy);
  t.g.step();
  EXPECT_EQ(panel->State, Focus::Wait);
  // There are two holds, one inside the other: the box holds the panel and the panel holds the
  // play screen. Ending the first must not release the second.
  EXPECT_EQ(t.screen().State, Focus::Busy) << "the panel still holds the play screen";
}

// Steps until a pointer arrow stands and taps what it points at.
void tapWhereTheArrowPoints(TowerGame& t, const rt::Instance& target) {
  rt::World& w = t.g.world();
  const GeneralArrow* arrow = nullptr;
  ASSERT_TRUE(t.stepUntil(
      [&] {
        // Cleared on every try, so a pointer from an earlier frame, whose arrow may be gone by
        // now, is never used.
        arrow = nullptr;
        w.forEach<GeneralArrow>([&](GeneralArrow& a) {
          // Matching the target's id keeps the tap from following an arrow that belongs to another
          // button.
          if (a.visible && a.ButtonID == target.id) arrow = &a;
        });
        return arrow != nullptr;
      },
      200));
  // The tap lands 50 below the arrow's own position: an arrow at 1100 gives a tap at 1150.
  t.g.tap(arrow->x, arrow->y + 50);
}

TEST(AttackTutorials, GuideAFirstBattleFromTheRevealToItsResultAndHome) {
  TowerGame t(rt::osAndroid);
  t.start([](Controller& c) {
    attackEarned(c);
    // A full meter pays for four strikes at 25 each.
    c.ElectricLimit = 100;
    c.ElectricPower = 100;
  });
  rt::World& w = t.g.world();
  reveal(t);
  ASSERT_TRUE(tutorial::readAndDismiss<AttackTutorial>(t.g));
  tapWhereTheArrowPoints(t, *w.first<AttackModeButton>());
  // The lobby slides in, so its button is looked for only once the panel is at rest; before that
  // its place would still be changing.
  ASSERT_TRUE(t.stepUntil(
      [&] { return w.first<AttackModeTem>() && w.first<AttackModeTem>()->Phase == temParent::atRest; }, 120));
  t.g.step(3);  // its buttons show
  tapWhereTheArrowPoints(t, *w.first<FinalAttackButton>());
  ASSERT_TRUE(t.g.stepUntilScene("EnemyHotel", 200));
  ASSERT_TRUE(tutorial::readAndDismiss<InAttackTutorial>(t.g));

  // Strike where the glove points, then the lowest standing floor, until the battle ends.
  ASSERT_TRUE(t.stepUntil([&] { return w.first<TutorialGlove>() && w.first<TutorialGlove>()->visible; }, 5));
  ASSERT_TRUE(t.stepUntil([&] { return w.first<Hammer>() && w.first<Hammer>()->canAttack == 1; }, 200));
  // Read before the strike, which removes the glove.
  const double gloveY = w.first<TutorialGlove>()->y;
  t.g.tap(360, gloveY);
  // The blow lands strikeDelay frames after the tap; one more frame lets its effects be seen.
  t.g.step(InvisEnemyFloorButton::strikeDelay + 1);
  EXPECT_EQ(w.count<TutorialGlove>(), 0);
  EXPECT_EQ(w.count<AttackTutorialCorners>(), 0);
  const EnemyVegas& b = *w.first<EnemyVegas>();
  EXPECT_LT(b.curHp[1], b.maxHp[1]) << "the glove's floor was struck";
  // Starts at 1 because the glove's strike is already done, and allows at most nine more so that a
  // battle that never ends cannot hang the test.
  for (int strikes = 1; b.BattleEnded == 0 && strikes < 10; ++strikes) {
    // The end of the battle also ends the wait, since the hammer need not become ready again after
    // it.
    ASSERT_TRUE(t.stepUntil([&] { return w.first<Hammer>()->canAttack == 1 || b.BattleEnded; }, 200));
    const InvisEnemyFloorButton* target = nullptr;
    w.forEach<InvisEnemyFloorButton>([&](InvisEnemyFloorButton& f) {
      // Keeps the first floor met that still has health and ignores the rest.
      if (!target && b.curHp[f.idd] > 0) target = &f;
    });
    // With no floor left standing, or the battle no longer taking taps, another tap would do
    // nothing.
    if (!target || b.State != Focus::Wait) break;
    t.g.tap(360, target->y);
    t.g.step(InvisEnemyFloorButton::strikeDelay + 1);
  }
  // The button exists before it is shown, so the wait is for it to be visible and not just
  // present.
  ASSERT_TRUE(
      t.stepUntil([&] { return w.first<ReturnHomeButton>() && w.first<ReturnHomeButton>()->visible; }, 600));
  t.g.tap(w.first<ReturnHomeButton>()->x, w.first<ReturnHomeButton>()->y);
  ASSERT_TRUE(t.g.stepUntilScene("Play", 60));
  EXPECT_EQ(Co().TotalBattlesPlayed, 1);

  // Home: the electricity boxes, then the name panel, then a free main screen.
  ASSERT_TRUE(tutorial::readAndDismiss<ElectricAttackTutorial>(t.g));
  ASSERT_TRUE(tutorial::readAndDismiss<ElectricAttackTutorial2>(t.g));
  ASSERT_TRUE(t.stepUntil([&] { return w.first<EnterNameOkButton>(); }, 120));
  t.g.step(3);
  t.g.tap(w.first<EnterNameOkButton>()->x, w.first<EnterNameOkButton>()->y);
  // The main screen comes free only after the name panel has closed, which takes some frames after
  // the tap.
  ASSERT_TRUE(t.stepUntil([&] { return t.screen().State == Focus::Wait; }, 200));
  EXPECT_EQ(w.count<TutorialParent>(), 0);
  EXPECT_EQ(w.count<TutorialDark>() + w.count<AttackTutorialDarkness>(), 0);
}

}  // namespace
