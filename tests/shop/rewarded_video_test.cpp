// The rewarded-video flow: one watched video pays the one button that showed it, and the
// advert manager keeps a video loaded.
#include <gtest/gtest.h>

#include <string>

#include "shop/advert_game.h"
#include "shop/adverts/ad_manager.h"
#include "shop/time_skips/build_timer_ad.h"

namespace {

enum class Button { none, multiplier, buildSkip };

struct PayCase {
  const char* name;
  Button shower;         // shows the video that is watched
  Button closedEarlier;  // showed a video before that ended without the watched reply
  bool strayFirst;       // the network says something else before the watched reply
};

void PrintTo(const PayCase& k, std::ostream* os) { *os << k.name; }

class OneVideoOneReward : public testing::TestWithParam<PayCase> {};

TEST_P(OneVideoOneReward, PaysOnlyTheButtonThatShowedIt) {
  const PayCase& k = GetParam();
  AdvertGame a;
  a.start([](Controller& c) { c.Total3xAdsWatched = 1; });  // the gem button moves the video button aside
  ASSERT_TRUE(a.openMultiplierPanel());
  a.g().world().create<BuildTimerAdTem>(0, 0, -40);
  ASSERT_TRUE(a.t.stepUntil([&] { return a.first<builderTimerAdButton>() != nullptr; }, 120));
  a.g().step(3);
  auto button = [&](Button b) -> const rt::Instance& {
    if (b == Button::multiplier) return *a.first<watchAdButton>();
    return *a.first<builderTimerAdButton>();
  };
  if (k.closedEarlier != Button::none) {
    a.showVideoOn(button(k.closedEarlier));
    a.g().answerAdvert(rt::AdReplyKind::other);
  }
  a.showVideoOn(button(k.shower));
  if (k.strayFirst) a.g().answerAdvert(rt::AdReplyKind::other);
  a.g().finishAdvert();
  a.g().finishAdvert();  // a second watched reply, for no video shown since

  const Controller& c = Co();
  EXPECT_EQ(c.CurrentAdMultiplier, k.shower == Button::multiplier ? 2 : 1);
  EXPECT_EQ(c.BuildTimerAdsBonusMin, k.shower == Button::buildSkip ? 1 : 0);
  EXPECT_EQ(c.TotalAdsIHaveWatched, 1);
}

INSTANTIATE_TEST_SUITE_P(Adverts, OneVideoOneReward,
                         testing::Values(PayCase{"multiplierVideo", Button::multiplier, Button::none, false},
                                         PayCase{"buildSkipVideo", Button::buildSkip, Button::none, false},
                                         PayCase{"strayReplyBeforeTheWatchedOne", Button::multiplier,
                                                 Button::none, true},
                                         PayCase{"anEarlierVideoClosedOnAnotherButton", Button::multiplier,
                                                 Button::buildSkip, false},
                                         PayCase{"anEarlierVideoClosedOnTheSameButton", Button::buildSkip,
                                                 Button::buildSkip, false}),
                         [](const auto& info) { return std::string(info.param.name); });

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
