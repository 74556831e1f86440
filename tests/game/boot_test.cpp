// A run boots through the loader and the loading screen into Play.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/loader.h"
#include "harness/game_harness.h"
#include "presentation/game_title.h"
#include "presentation/sprite_table.h"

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

// From the loader's first frame to the last of the loading screen, every frame shows the
// finished screen: the game's title over the painted sky and hotel, and the bar in its track
// filled as far as loading has come.
TEST(Boot, EveryFrameBeforePlayShowsTheTitleTheHotelAndTheBar) {
  GameHarness g;
  g.boot();
  int frames = 0;
  for (g.step(); g.world().sceneName() != "Play" && frames < 200; g.step(), ++frames) {
    SCOPED_TRACE(g.world().frame());
    const auto& sprites = g.canvas().sprites;
    auto drew = [&](int spr) {
      return std::count_if(sprites.begin(), sprites.end(), [&](const auto& s) { return s.spr == spr; });
    };
    EXPECT_TRUE(g.drewText(gameTitle));
    EXPECT_EQ(drew(spr_skyBack), 1);
    EXPECT_EQ(drew(spr_roof1), 1);
    EXPECT_FALSE(g.drewText("Level 1,500")) << "no sample buttons";
    EXPECT_EQ(drew(spr_mainUpgradeButton5), 0);
    const auto* showcase = g.world().first<EarlyGameShowcase>();
    const double filled = showcase ? std::min(showcase->LoadingBar, 100.0) * 6.21 : 0;
    const auto bar = std::find_if(sprites.begin(), sprites.end(),
                                  [](const auto& s) { return s.spr == spr_gameShowcaseBar; });
    if (filled > 0) {
      ASSERT_NE(bar, sprites.end());
      EXPECT_NEAR(bar->xs, filled, 1e-9);
    } else {
      EXPECT_EQ(bar, sprites.end());
    }
  }
  EXPECT_EQ(g.world().sceneName(), "Play");
}
