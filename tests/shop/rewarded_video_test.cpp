// The rewarded-video flow: the advert manager keeps a video loaded.
#include <gtest/gtest.h>

#include <string>

#include "shop/ad_manager.h"
#include "shop/advert_game.h"

namespace {

// Frames until the network is next asked for a video; -1 when it is not within max.
int framesUntilLoad(AdvertGame& a, int max) {
  const size_t loads = a.g().video().loads.size();
  for (int n = 1; n <= max; ++n) {
    a.g().step();
    if (a.g().video().loads.size() > loads) return n;
  }
  return -1;
}

struct PollCase {
  const char* name;
  bool ready, panelOpen;
  int nextPoll;
};

void PrintTo(const PollCase& k, std::ostream* os) { *os << k.name; }

class VideoPoll : public testing::TestWithParam<PollCase> {};

// The poll asks for a load only while none is ready, so a poll that finds one ready shows
// in the frames until the load after it.
TEST_P(VideoPoll, ComesEverySevenSecondsWhileAVideoWaitsUnusedElseEveryThree) {
  const PollCase& k = GetParam();
  AdvertGame a;
  a.t.start([](Controller& c) { c.CompletedFirstTutorial = 1; });
  EXPECT_EQ(framesUntilLoad(a, 200), AdManager::firstPoll);
  const long firstPoll = a.g().world().frame();
  if (k.panelOpen) {
    ASSERT_TRUE(a.openMultiplierPanel());
  }
  a.g().video().ready = k.ready;
  const int toNext = AdManager::pollSoon - int(a.g().world().frame() - firstPoll);
  if (k.ready) {
    a.g().step(toNext);
  } else {
    EXPECT_EQ(framesUntilLoad(a, AdManager::pollSoon), toNext);
  }
  a.g().video().ready = false;
  EXPECT_EQ(framesUntilLoad(a, 600), k.nextPoll);
}

INSTANTIATE_TEST_SUITE_P(Adverts, VideoPoll,
                         testing::Values(PollCase{"noVideoLoaded", false, false, AdManager::pollSoon},
                                         PollCase{"readyAndNoPanel", true, false, AdManager::readyPoll},
                                         PollCase{"readyWithTheMultiplierPanel", true, true,
                                                  AdManager::pollSoon}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
