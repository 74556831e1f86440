// The come-back notifications of the phones: rescheduled every minute of play on Android,
// leaving the daily reward's own notifications alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/game_harness.h"
#include "harness/timer_test_access.h"
#include "state/controller.h"

namespace {

struct Expected {
  const char* title;
  double after;  // seconds after the reschedule
};
constexpr Expected callBacks[] = {
    {"Your Hotel is Closed!", 2 * 3600},
    {"Your hotel has been closed for a while", 86400},
    {"Your hotel has stopped making money", 2 * 86400},
};

// The pending notifications other than the daily reward's are exactly the three, from now.
void expectCallBacksFrom(const rt::LocalNotificationService& n, double now, size_t dailyRewards) {
  std::vector<rt::Notification> ours;
  size_t daily = 0;
  for (const rt::Notification& p : n.pending()) {
    if (p.data == "Daily_Reward")
      ++daily;
    else
      ours.push_back(p);
  }
  EXPECT_EQ(daily, dailyRewards);
  ASSERT_EQ(ours.size(), std::size(callBacks));
  for (size_t i = 0; i < ours.size(); ++i) {
    SCOPED_TRACE(callBacks[i].title);
    EXPECT_EQ(ours[i].title, callBacks[i].title);
    EXPECT_EQ(ours[i].message, "Tap to Open!");
    EXPECT_EQ(ours[i].data, "data:");
    EXPECT_EQ(ours[i].at, now + callBacks[i].after);
  }
}

TEST(Notifications, AfterTwoMinutesOfPlayOnlyTheLastRescheduleAndTheDailyRewardsStand) {
  GameHarness g;
  auto& n = *g.platform().notifications;
  const double t0 = GameHarness::startTime();
  n.schedule(t0 + 500, "Daily Reward!", "Claim it", "Daily_Reward");
  n.schedule(t0 + 900, "Your Hotel is Closed!", "Tap to Open!", "data:");  // the last run's
  n.schedule(t0 + 700, "other", "", "");
  n.schedule(t0 + 800, "Daily Reward 2", "Claim it", "Daily_Reward");
  g.boot();
  g.step(5);
  expectCallBacksFrom(n, t0, 2);
  for (int minute = 1; minute <= 2; ++minute) {
    g.advanceClock(60);
    g.step(3600);
    SCOPED_TRACE(minute);
    expectCallBacksFrom(n, t0 + 60 * minute, 2);
  }
}

TEST(Notifications, FloorBuildingReschedulesAtOnceWithoutDoubling) {
  GameHarness g;
  g.bootToPlay();
  auto& n = *g.platform().notifications;
  g.advanceClock(1000);
  rt::TimerTestAccess::arm(Co(), Controller::rescheduleClosedNotifications, 2);
  g.step(2);
  expectCallBacksFrom(n, GameHarness::startTime() + 1000, 0);
  // The minute runs again from that reschedule.
  EXPECT_EQ(Co().framesLeft(Controller::rescheduleClosedNotifications), 3600);
}

}  // namespace
