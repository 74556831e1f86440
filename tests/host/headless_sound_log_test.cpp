// The sounds a headless run records: a long run keeps only the latest, not every one.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/game_harness.h"
#include "state/controller.h"

namespace {

TEST(HeadlessSoundLog, AQuarterHourOfPlayKeepsOnlyTheLatestSounds) {
  GameHarness g;
  g.bootToPlay();
  Co().CompletedFirstTutorial = 1;  // guests come without the first-play boxes
  g.world().restartScene();
  ASSERT_EQ(Co().Aud, 1);
  auto& audio = static_cast<rt::RecordingAudio&>(*g.platform().audio);
  size_t most = 0;
  for (int minute = 0; minute < 15; ++minute) {  // guests pay, with a sound, about once a second
    g.step(60 * 60);
    most = std::max(most, audio.played.size());
  }
  EXPECT_LE(most, rt::RecordingAudio::keptSounds);
  EXPECT_GE(most, rt::RecordingAudio::keptSounds / 2);
}

}  // namespace
