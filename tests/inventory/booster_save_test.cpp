// Damaged booster keys in the save file: cards and timers load into their ranges, whole,
// a stopped timer with no time, and the game plays on from them.
#include <gtest/gtest.h>

#include <cmath>

#include "harness/game_harness.h"
#include "harness/loaded_lines.h"
#include "inventory/booster_kinds.h"
#include "inventory/boosting_booth.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/state_test_support.h"

namespace {

// Each case gives the lines of a save file, a getter for what was loaded and the value wanted.
// Some getters add two fields, so that one wanted 0 covers both.
class DamagedBoosterKeys : public testing::TestWithParam<DamagedKeyCase> {};

TEST_P(DamagedBoosterKeys, LoadIntoTheirRanges) {
  EXPECT_EQ(loadedFromLines(GetParam().file, GetParam().got), GetParam().want);
}

// Values are cut to whole numbers and then held to their range: 2.5 cards load as 2, 59.5 seconds
// as 59, 75 minutes as 59 and huge hours as 23. Cards and days have no such natural top and stop
// at farCeiling. What is negative or not a number becomes 0. The cases about a timer's time set
// BoostBadgeOn1=1 because a stopped timer loses its time on loading, which would hide the range.
INSTANTIATE_TEST_SUITE_P(
    Boosters, DamagedBoosterKeys,
    testing::Values(DamagedKeyCase{"negativeCards", "BoostHave5Min3=-5\n",
                                   [](const Controller& c) { return c.BoostHave5Min[3]; }, 0},
                    DamagedKeyCase{"cardsNotANumber", "BoostHave5Min3=nan\n",
                                   [](const Controller& c) { return c.BoostHave5Min[3]; }, 0},
                    DamagedKeyCase{"hugeCards", "BoostHave4Day9=1e300\n",
                                   [](const Controller& c) { return c.BoostHave4Day[9]; }, farCeiling},
                    DamagedKeyCase{"partOfACard", "BoostHave1Hour2=2.5\n",
                                   [](const Controller& c) { return c.BoostHave1Hour[2]; }, 2},
                    DamagedKeyCase{"hugeRunningFlag", "BoostBadgeOn1=1e300\nBoostMins1=7\n",
                                   [](const Controller& c) { return c.BoostBadgeOn[1]; }, 1},
                    DamagedKeyCase{"minutesPastAnHour", "BoostBadgeOn1=1\nBoostMins1=75\n",
                                   [](const Controller& c) { return c.BoostMins[1]; }, 59},
                    DamagedKeyCase{"hoursPastADay", "BoostBadgeOn1=1\nBoostHours1=1e300\n",
                                   [](const Controller& c) { return c.BoostHours[1]; }, 23},
                    DamagedKeyCase{"negativeSeconds", "BoostBadgeOn1=1\nBoostSecs1=-3\n",
                                   [](const Controller& c) { return c.BoostSecs[1]; }, 0},
                    DamagedKeyCase{"partOfASecond", "BoostBadgeOn1=1\nBoostSecs1=59.5\n",
                                   [](const Controller& c) { return c.BoostSecs[1]; }, 59},
                    DamagedKeyCase{"hugeDays", "BoostBadgeOn1=1\nBoostDays1=1e300\n",
                                   [](const Controller& c) { return c.BoostDays[1]; }, farCeiling},
                    DamagedKeyCase{"halfRunning", "BoostBadgeOn1=0.5\nBoostMins1=30\n",
                                   [](const Controller& c) { return c.BoostBadgeOn[1] + c.BoostMins[1]; }, 0},
                    DamagedKeyCase{"timeOnAStoppedTimer", "BoostBadgeOn6=0\nBoostDays6=4\nBoostSecs6=9\n",
                                   [](const Controller& c) { return c.BoostDays[6] + c.BoostSecs[6]; }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// A file whose booster keys are all broken one way or another: the game starts, counts down
// what runs, ends the timer that loaded running with no time on the next tick, and goes on.
TEST(DamagedBoosterKeys, TheGamePlaysOnFromThem) {
  GameHarness g;
  std::string file = "[EX1]\nCompletedFirstTutorial=1\n";
  // Kinds are numbered from 1, in the keys as in the controller's arrays.
  for (int k = 1; k <= boosterKinds; ++k) {
    const std::string n = std::to_string(k);
    file += "BoostHave5Min" + n + "=-1e300\nBoostHave4Day" + n + "=nan\nBoostHave1Day" + n + "=1e300\n";
  }
  // The broken hours load as 0, which the "d 0h" text further down relies on. With its days at the
  // ceiling this timer cannot run out during the test.
  file += "BoostBadgeOn2=1\nBoostDays2=1e300\nBoostHours2=nan\nBoostMins2=-7\nBoostSecs2=1e300\n";
  file += "BoostBadgeOn4=1\n";  // running, with no time at all
  file += "BoostBadgeOn9=-1\nBoostMins9=40\n";
  // The file must be in place before the game boots, since loading happens then.
  writeRawFile(g.saveFilePath(), file);
  g.bootToPlay();
  Controller& c = Co();
  EXPECT_EQ(c.BoostHave5Min[1], 0);
  EXPECT_EQ(c.BoostHave1Day[10], farCeiling);
  EXPECT_EQ(c.BoostBadgeOn[9], 0);
  EXPECT_EQ(c.BoostMins[9], 0);
  // Kind 2 brings 5 and kind 4 brings 20. Kind 9 loaded as stopped and adds nothing.
  EXPECT_EQ(c.MultiBadge, 5 + 20);
  g.step(2);
  EXPECT_EQ(c.BoostBadgeOn[4], 0) << "ended on the first tick";
  EXPECT_EQ(c.MultiBadge, 5);
  // Ten seconds of play at 60 frames a second: the remaining timer counts down, but not far enough
  // to touch its days.
  g.step(600);
  EXPECT_EQ(g.world().sceneName(), "Play");
  EXPECT_EQ(c.BoostBadgeOn[2], 1);
  EXPECT_EQ(c.BoostDays[2], farCeiling);
  EXPECT_TRUE(g.drewText(realText(farCeiling) + "d 0h"));
  // Starting the scene again must neither lose the running booster nor add its 5 a second time.
  g.world().restartScene();
  g.step(60);
  EXPECT_EQ(c.MultiBadge, 5);
}
