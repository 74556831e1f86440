// The play screen's start, its hand-back with the pending unlock reveals, and the queue of
// left-side offer icons.
#include <gtest/gtest.h>

#include "attack/lobby/attack_mode_button.h"
#include "attack/lobby/attack_mode_tem.h"
#include "attack/lobby/enter_your_name_tem.h"
#include "attack/shields/artifact_icon.h"
#include "growth/building/green_build_tab.h"
#include "harness/saved_entries.h"
#include "harness/timer_test_access.h"
#include "inventory/boosting_booth_icon.h"
#include "journey/left_row/left_side_icons.h"
#include "journey/season_pass/season_rewards_button.h"
#include "journey/tutorial_steps.h"
#include "journey/tutorials/attack_tutorial.h"
#include "journey/tutorials/electric_attack_tutorial.h"
#include "journey/tutorials/epic_tutorial.h"
#include "journey/tutorials/tutorial_controll.h"
#include "presentation/pointer_arrows.h"
#include "presentation/tem_parent.h"
#include "presentation/tutorial_dark.h"
#include "shop/offers/starter_pack.h"
#include "shop/piggy_bank/piggy_bank.h"
#include "shop/piggy_bank/piggy_bank_tem.h"
#include "tower/floor_panel/upgrade_button.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/hud/gold_draw.h"
#include "tower/offline/idle_manager.h"
#include "tower/tower_game.h"

TEST(PlayScreen, BuildsTheMainScreenOnceAndTheOptionalOnesByTheirFlags) {
  TowerGame t;
  t.start();
  rt::World& w = t.g.world();
  EXPECT_EQ(w.count<Vegas>(), 1);
  EXPECT_EQ(w.count<GoldDraw>(), 1);
  EXPECT_EQ(w.count<BoostingBoothIcon>(), 0);
  EXPECT_EQ(w.count<piggyBank>(), 0);
  EXPECT_EQ(w.count<SeasonRewardsButton>(), 0);
  EXPECT_EQ(w.count<artifactIcon>(), 0);
  EXPECT_EQ(w.count<upgradeButton>(), 1);
  EXPECT_EQ(w.count<greenBuildTab>(), 1);

  t.start([](Controller& c) {
    c.UnlockInventory = 1;
    c.PiggyBankUnlocked = 2;
    c.SeasonPassOn = 1;
    c.CanShowArtifactIcon = 1;
    TowerGame::openFloors(c, 7);
  });
  EXPECT_EQ(w.count<Vegas>(), 1);
  EXPECT_EQ(w.count<BoostingBoothIcon>(), 1);
  EXPECT_EQ(w.count<piggyBank>(), 1);
  EXPECT_EQ(w.count<SeasonRewardsButton>(), 1);
  EXPECT_EQ(w.count<artifactIcon>(), 1);
  EXPECT_EQ(w.count<upgradeButton>(), 8);
  EXPECT_EQ(w.count<greenBuildTab>(), 0);  // all eight floors open
  EXPECT_EQ(w.first<GoldDraw>()->UpgradeButtonID[7], rt::noInstance);
  t.g.step(3);
  w.forEach<upgradeButton>(
      [&](upgradeButton& b) { EXPECT_EQ(w.first<GoldDraw>()->UpgradeButtonID[b.idd], b.id); });
}

// Attack mode, then the piggy bank, then the starter pack: one reveal per hand-back, each
// revealed window handing back when it closes, and only then is the screen free.
TEST(PlayScreen, HandBackRevealsOnePendingUnlockAtATime) {
  TowerGame t;
  t.start([](Controller& c) {
    c.AttackIsUnlocked = 1;
    c.PiggyBankUnlocked = 1;
    c.StarterPackOn = 1;
  });
  Vegas& v = t.screen();
  v.State = Focus::Busy;
  rt::TimerTestAccess::arm(v, Vegas::resumeMainScreen, 1);
  t.g.step();
  EXPECT_EQ(Co().AttackIsUnlocked, 2);
  EXPECT_EQ(Co().AttackLocked, 0);
  EXPECT_EQ(Co().PiggyBankUnlocked, 1);
  EXPECT_EQ(v.State, Focus::Busy);
  // Attack mode's tutorial holds the screen until the attack button opens the lobby, which
  // frees the screen when it closes; the next hand-back reveals the next unlock.
  ASSERT_TRUE(t.stepUntil([&] { return t.g.world().first<AttackTutorial>(); }, 100));
  t.g.step(100);
  EXPECT_EQ(Co().PiggyBankUnlocked, 1);
  t.g.tap(AttackModeButton::homeX, AttackModeButton::homeY);
  ASSERT_TRUE(
      t.stepUntil([&] { return t.g.world().first<AttackModeTem>()->Phase == temParent::atRest; }, 100));
  t.g.world().first<AttackModeTem>()->closePanel();
  ASSERT_TRUE(t.stepUntil([&] { return v.State == Focus::Wait; }, 100));
  EXPECT_EQ(Co().PiggyBankUnlocked, 1);
  v.State = Focus::Busy;
  rt::TimerTestAccess::arm(v, Vegas::resumeMainScreen, 1);

  ASSERT_TRUE(t.stepUntil([] { return Co().PiggyBankUnlocked == 2; }, 100));
  EXPECT_EQ(Co().PiggyBankDiamonds, 250);
  EXPECT_EQ(t.g.world().count<piggyBank>(), 1);
  EXPECT_EQ(Co().StarterPackOn, 1);
  EXPECT_EQ(v.State, Focus::Busy);
  PiggyBankTem* piggy = t.g.world().first<PiggyBankTem>();
  ASSERT_NE(piggy, nullptr);
  t.g.step(30);
  EXPECT_EQ(Co().StarterPackOn, 1);  // the piggy bank's window stays until it is closed
  piggy->closePanel();

  ASSERT_TRUE(t.stepUntil([] { return Co().StarterPackOn == 2; }, 100));
  EXPECT_EQ(t.g.world().count<StarterPackIcon>(), 1);
  EXPECT_EQ(v.State, Focus::Busy);
  StarterPack* offer = t.g.world().first<StarterPack>();
  ASSERT_NE(offer, nullptr);
  t.g.step(30);
  EXPECT_EQ(v.State, Focus::Busy);  // the offer's window stays until it is closed
  offer->closePanel();

  ASSERT_TRUE(t.stepUntil([&] { return v.State == Focus::Wait; }, 100));
  EXPECT_EQ(savedText(t.g.saveFileText(), "StarterPackOn"), "2");
}

TEST(PlayScreen, HandBackWithNothingPendingFreesTheScreenAtOnce) {
  TowerGame t;
  t.start();
  t.screen().State = Focus::Busy;
  rt::TimerTestAccess::arm(t.screen(), Vegas::resumeMainScreen, 1);
  t.g.step();
  EXPECT_EQ(t.screen().State, Focus::Wait);
}

// The queue fills slots 1 to 5, 4 frames apart from frame 10; slot 3 is always empty.
TEST(LeftSideIcons, ComeInSlotOrderAndTakeTheirPlaceInTheRow) {
  TowerGame t;
  t.start([](Controller& c) {
    c.StarterPackOn = 1;
    c.DailyRewardsUnlocked = 1;
    c.CanReceiveDailyReward = 1;
    c.GoldCreditCardUnlocked = 1;
    c.FunSalesUnLocked = 1;
  });
  std::vector<long> at;
  int seen = 0;
  for (int i = 0; i < 40; ++i) {
    t.g.step();
    const int n = t.g.world().count<LeftSideIconsParent>();
    if (n != seen) at.push_back(t.framesIn());
    seen = n;
  }
  EXPECT_EQ(at, (std::vector<long>{10, 14, 22, 26}));
  std::vector<double> xs;
  t.g.world().forEach<LeftSideIconsParent>([&](LeftSideIconsParent& i) { xs.push_back(i.x); });
  EXPECT_EQ(xs, (std::vector<double>{70, 185, 300, 415}));
  EXPECT_EQ(t.screen().LeftSideIconShoot, 1);

  t.screen().restartLeftSideIcons();
  EXPECT_EQ(t.g.world().count<LeftSideIconsParent>(), 0);
  t.g.step(30);
  EXPECT_EQ(t.g.world().count<LeftSideIconsParent>(), 4);
}

// The electricity chain, due after the first lightning strike, starts at the next start of
// Play from the dispatcher's own creation, although the scene start after a battle skips its
// check; raised again by a later scene start, it does not start twice.
TEST(PlayScreen, TheElectricityChainStartsOnceAfterABattle) {
  TowerGame t;
  t.start([](Controller& c) {
    c.FirstLightningTutorial = 0;
    c.ElectricAttackTutorialVar = 1;
    c.AttackIdleDisable = 1;  // back from a battle
  });
  rt::World& w = t.g.world();
  EXPECT_EQ(Co().ElectricAttackTutorialVar, 0);
  EXPECT_EQ(t.screen().State, Focus::Busy);
  EXPECT_EQ(w.count<ElectricAttackTutorial>(), 1);
  EXPECT_EQ(savedText(t.g.saveFileText(), "ElectricAttackTutorialVar"), "0");
  w.first<TutorialControll>()->checkPendingTutorials();
  EXPECT_EQ(w.count<ElectricAttackTutorial>(), 1);

  ASSERT_TRUE(tutorial::readAndDismiss<ElectricAttackTutorial>(t.g));
  ASSERT_TRUE(tutorial::readAndDismiss<ElectricAttackTutorial2>(t.g));
  ASSERT_EQ(w.count<EnterYourNameTem>(), 1) << "the name panel ends the electricity tutorial";
  w.first<EnterYourNameTem>()->closePanel();
  ASSERT_TRUE(t.stepUntil([&] { return t.screen().State == Focus::Wait; }, 120));
  t.start();
  EXPECT_EQ(w.count<ElectricAttackTutorial>() + w.count<EnterYourNameTem>(), 0);
  EXPECT_EQ(t.screen().State, Focus::Wait);
}

// The guided walk to a free gem upgrade begins at the end of its tutorial box, and a walk
// that the end of the game cut short begins again at the next start of the play screen,
// once nothing else holds the screen: the tower scrolls to floor 1, whose button takes the
// screen under a dim overlay and the walk's pointer.
TEST(GemUpgradeWalk, BeginsAfterItsTutorialOrAtAStartWhileDueOnceTheScreenIsFree) {
  enum class From { playStart, offlineReport, tutorialEnd };
  struct Case {
    const char* name;
    double stage;  // TheEpicUpgradeTutorial at the start of play
    From from;
    bool walk;
  };
  const Case cases[] = {
      {"a start while due", 1, From::playStart, true},
      {"a start while due, after the offline report", 1, From::offlineReport, true},
      {"the end of the tutorial box", 0, From::tutorialEnd, true},
      {"a start before the tutorial", 0, From::playStart, false},
      {"a start after the walk", 2, From::playStart, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TowerGame t;
    t.start([&](Controller& c) {
      TowerGame::openFloors(c, 2);
      c.TheEpicUpgradeTutorial = k.stage;
      if (k.from == From::offlineReport) {
        c.IdleManagerHold = 1;
        c.TotalSecsGoneHold = 600;
      }
    });
    rt::World& w = t.g.world();
    t.g.step(3);
    if (k.from == From::offlineReport) {
      ASSERT_NE(w.first<IdleManager>(), nullptr);
      t.g.step(40);
      EXPECT_EQ(w.count<TutorialDark>(), 0) << "the report holds the screen first";
      t.g.tap(650, 205);
      ASSERT_EQ(w.first<IdleManager>(), nullptr);
      t.g.step(70);  // the report's hand-back, then the walk's next look
    }
    if (k.from == From::tutorialEnd) {
      t.screen().State = Focus::Busy;  // as the renovation result leaves it
      Co().TheEpicUpgradeTutorial = 1;
      w.create<EpicTutorial>(0, 0, 0);
      ASSERT_TRUE(tutorial::readAndDismiss<EpicTutorial>(t.g));
      ASSERT_EQ(w.count<EpicTutorial>(), 0);
      EXPECT_EQ(savedText(t.g.saveFileText(), "TheEpicUpgradeTutorial"), "1");
    }
    const upgradeButton* floor1 = w.find<upgradeButton>(w.first<GoldDraw>()->UpgradeButtonID[1]);
    ASSERT_NE(floor1, nullptr);
    EXPECT_EQ(floor1->EpicTutorialPass, k.walk ? 1 : 0);
    EXPECT_EQ(t.screen().State, k.walk ? Focus::Busy : Focus::Wait);
    EXPECT_EQ(w.count<TutorialDark>(), k.walk ? 1 : 0);
    EXPECT_EQ(w.count<EpicTutorialArrow>(), k.walk ? 1 : 0);
    if (!k.walk) continue;
    EXPECT_EQ(t.screen().y, -90);
    t.g.step(2);
    t.g.tap(floor1->x, floor1->y);
    ASSERT_NE(floorPanel(), nullptr);
    EXPECT_EQ(floorPanel()->EpicUpTutorial, 1);
  }
}
