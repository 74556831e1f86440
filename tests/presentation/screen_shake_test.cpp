/*
 * Measures how long and how far impulses shake the view. Each fixture test adds impulses through
 * addScreenShake and steps frames until the shaker's amplitude and speed are both zero, checking
 * the view's offsets on the way. The last test has no shaker in its world, and there the view must
 * stay still.
 */
#include "presentation/screen_shake.h"

#include <cmath>

#include "presentation_world.h"

namespace {

class ScreenShake : public PresentationWorld {
 protected:
  harlemShake* shaker = nullptr;
  void SetUp() override {
    shaker = w().create<harlemShake>(0, 0, 0);
    step();
  }
  // Frames the view is moved after the impulses of this frame; each offset lies within
  // the amplitude left after that frame's decay.
  int shakeFrames() {
    int n = 0;
    for (int f = 0; f < 60; ++f) {
      step();
      // The frame that finds both values at zero isn't counted: an impulse of 1 moves the view for
      // 5 frames and rests on the sixth step.
      if (shaker->Shake == 0 && shaker->ShakeSped == 0) break;
      ++n;
      EXPECT_LE(std::fabs(w().view().shakeX), std::fabs(shaker->Shake));
      EXPECT_LE(std::fabs(w().view().shakeY), std::fabs(shaker->Shake));
    }
    EXPECT_EQ(w().view().shakeX, 0);
    EXPECT_EQ(w().view().shakeY, 0);
    return n;
  }
};

TEST_F(ScreenShake, BiggerImpulsesShakeLonger) {
  const std::pair<double, int> cases[] = {{1, 5}, {2.75, 10}, {3, 11}, {4, 13}, {5, 14}};
  for (auto [k, frames] : cases) {
    addScreenShake(k);
    EXPECT_EQ(shakeFrames(), frames) << k;
  }
}

TEST_F(ScreenShake, ImpulsesInOneFrameAddUp) {
  addScreenShake(1);
  addScreenShake(1);
  addScreenShake(1);
  EXPECT_EQ(shakeFrames(), 11);
}

TEST_F(ScreenShake, AmplitudeIsCappedAfterEachStep) {
  addScreenShake(100);
  step();
  EXPECT_EQ(shaker->Shake, harlemShake::maxShake);
}

TEST(ScreenShakeWithoutShaker, ImpulseIsIgnored) {
  GameHarness g;
  addScreenShake(5);
  g.step();
  EXPECT_EQ(g.world().view().shakeX, 0);
}

}  // namespace
