// A run boots through the loader and the loading screen into Play.
#include <gtest/gtest.h>

#include "harness/game_harness.h"

TEST(Boot, ReachesPlay) {
  GameHarness g;
  g.boot();
  EXPECT_EQ(g.world().sceneName(), "loaderScene");
  EXPECT_TRUE(g.stepUntilScene("Play", 400));
}
