// What the game's director does at each scene start: the renovation restart, the offline
// report handed over from the away detector, and the battle stars carried home.
#include <gtest/gtest.h>

#include "attack/season_stars/pvp_star_store_manager.h"
#include "growth/renovation/prestiging.h"
#include "growth/renovation/prestiging_fade_in.h"
#include "harness/game_harness.h"
#include "state/controller.h"
#include "tower/offline/idle_manager.h"

namespace {

// Every test begins one frame into Play, so the effects of that first scene start are already
// behind it. Tests set controller fields by hand and then start a scene again to see how they are
// consumed.
struct SceneStart : ::testing::Test {
  GameHarness g;
  void SetUp() override {
    g.boot();
    enterPlay();
  }
  // A scene change takes effect during the following step, so the name is checked after it. When
  // called from SetUp, a failed assertion here keeps the test body from running.
  void enterPlay() {
    g.world().changeScene("Play");
    g.step();
    ASSERT_EQ(g.world().sceneName(), "Play");
  }
  void restart() {
    g.world().restartScene();
    g.step();
  }
  int reports() { return g.world().count<IdleManager>(); }
};

TEST_F(SceneStart, RenovationRestartsTwoFramesLaterAndFadesIn) {
  Controller& c = Co();
  // JustPrestiged goes from 1 to 2 on the call and back to 0 at the restart, two steps later.
  c.JustPrestiged = 1;
  c.IdlePrestigeBlock = 1;
  c.IdleManagerHold = 1;
  advancePrestigeRestart();
  EXPECT_EQ(c.JustPrestiged, 2);
  g.step();
  EXPECT_EQ(g.world().count<PrestigingFadeIn>(), 0);
  g.step();  // the restart happens at the end of this frame
  EXPECT_EQ(g.world().count<PrestigingFadeIn>(), 1);
  EXPECT_EQ(c.JustPrestiged, 0);
  // The renovation start uses up its block instead of opening a report, and the held absence stays
  // for a later start.
  EXPECT_EQ(reports(), 0);
  EXPECT_EQ(c.IdlePrestigeBlock, 0);
  EXPECT_EQ(c.IdleManagerHold, 1);
}

TEST_F(SceneStart, OfflineReportOpensWithTheHeldSeconds) {
  Controller& c = Co();
  c.IdleManagerHold = 1;
  c.TotalSecsGoneHold = 4000;
  restart();
  ASSERT_EQ(reports(), 1);
  IdleManager* r = g.world().first<IdleManager>();
  EXPECT_EQ(r->TotalSecsGone, 4000);
  EXPECT_EQ(r->framesLeft(IdleManager::beginIdleReport), 2);
  // Held until the report has paid it in, 2 frames later.
  EXPECT_EQ(c.IdleManagerHold, 1);
  g.step(2);
  EXPECT_EQ(c.IdleManagerHold, 0);
  EXPECT_EQ(c.TotalSecsGoneHold, 0);
  EXPECT_GT(c.IdleMoney, 0);
}

TEST_F(SceneStart, AbsenceAfterABattleWaitsForTheFollowingStartOfPlay) {
  g.step(2);  // past the away detector's look at this start
  Controller& c = Co();
  c.AttackIdleDisable = 1;
  c.IdleManagerHold = 1;
  c.TotalSecsGoneHold = 900;
  restart();
  EXPECT_EQ(reports(), 0);
  EXPECT_EQ(c.AttackIdleDisable, 0);
  // The report takes the seconds held when it opens, 1200, not the 900 held at the skipped start.
  c.TotalSecsGoneHold = 1200;
  restart();
  ASSERT_EQ(reports(), 1);
  EXPECT_EQ(g.world().first<IdleManager>()->TotalSecsGone, 1200);
}

TEST_F(SceneStart, BattleStarsFlyInOnceAtTheStartOfPlay) {
  Controller& c = Co();
  c.StarFXCarry = 3;
  // A start of another scene must leave the carried stars untouched.
  g.world().changeScene("EnemyHotel");
  g.step();
  EXPECT_EQ(g.world().count<PvPStarStoreManager>(), 0);
  EXPECT_EQ(c.StarFXCarry, 3);
  enterPlay();
  ASSERT_EQ(g.world().count<PvPStarStoreManager>(), 1);
  EXPECT_EQ(g.world().first<PvPStarStoreManager>()->TotalStarsToThrow, 3);
  EXPECT_EQ(c.StarFXCarry, 0);
  EXPECT_EQ(c.StarFXCarryDrawBugFix, 3);
}

TEST_F(SceneStart, EverySceneRunsAtSixtyFramesAndWindowsAddsItsOffset) {
  EXPECT_EQ(g.world().frameRate(), 60);
  GameHarness win(GameHarness::Options{rt::osWindows, true, ""});
  win.boot();
  // Set before the scene change because the rate is worked out at scene start: 60 - 30 = 30.
  Co().TestVar11 = -30;
  win.world().changeScene("Play");
  win.step();
  EXPECT_EQ(win.world().frameRate(), 30);
}

}  // namespace
