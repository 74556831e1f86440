// A run boots through the loader and the loading screen into Play.
#include <gtest/gtest.h>

#include "game/loader.h"
#include "harness/game_harness.h"

TEST(Boot, LoaderHandsOverAfterFiveFramesAndPlayBegins112FramesAfterTheLoadingScreen) {
  GameHarness g;
  g.boot();
  EXPECT_EQ(g.world().sceneName(), "loaderScene");
  ASSERT_TRUE(g.stepUntilScene("GameShowcase", 20));
  EXPECT_EQ(g.world().frame(), 5);
  const long created = g.world().frame();  // the loading screen is made at this frame's end
  ASSERT_NE(g.world().first<EarlyGameShowcase>(), nullptr);

  int steps = 0;
  double last = 0;
  while (g.world().sceneName() == "GameShowcase" && g.world().frame() < created + 200) {
    g.step();
    if (auto* s = g.world().first<EarlyGameShowcase>(); s && s->LoadingBar != last) {
      ++steps;
      last = s->LoadingBar;
      if (steps == 1) {
        EXPECT_EQ(g.world().frame() - created, 5);
      }
      if (s->Loaded == 1) {
        EXPECT_EQ(g.world().frame() - created, 87);
      }
    }
  }
  EXPECT_EQ(steps, 83);
  EXPECT_NEAR(last, 100.845, 1e-6);
  EXPECT_EQ(g.world().sceneName(), "Play");
  EXPECT_EQ(g.world().frame() - created, 112);
}

TEST(Boot, LoadingScreenShowsTheBarAndTwoSampleButtons) {
  GameHarness g;
  g.boot();
  g.step(60);
  int labels = 0;
  for (auto& t : g.drawnTexts()) labels += t == "Level 1,500";
  EXPECT_EQ(labels, 2 * 10);  // two captions, each an outlined text of ten draws
}
