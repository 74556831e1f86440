// The telemetry wrappers: the version prefix, the user id, the developer switches.
#include <gtest/gtest.h>

#include "harness/game_harness.h"
#include "shop/payment/gem_payment.h"
#include "state/controller.h"
#include "state/telemetry.h"

namespace {

TEST(Telemetry, AnalyticsCarryTheVersionAndStopWithAnalTesting) {
  GameHarness g;
  g.boot();
  auto& calls = g.telemetry().calls;
  // Drops what the boot recorded, so the checks below see just the calls made by this test.
  calls.clear();
  scr_walkPath("Battle Won");
  EXPECT_EQ(calls.back(), "analytics|V.12.1: Walk Path |Battle Won");
  Co().AnalTesting = 1;
  calls.clear();
  scr_ADPath(3);
  scr_fireStoreSend("Total ADs Watched", 3);
  fb_send("I Watched A Video");
  scr_fireBaseSend("Ad Watch");
  // Comparing the whole list also shows what is absent: scr_ADPath left no entry, while the cloud,
  // app and mobile calls ignore the switch.
  EXPECT_EQ(calls, (std::vector<std::string>{"cloud|" + Co().UserID + "|Total ADs Watched|3",
                                             "app|I Watched A Video", "mobile|Ad Watch"}));
}

TEST(Telemetry, WindowsWritesAnalyticsToTheDeveloperLog) {
  GameHarness g(GameHarness::Options{rt::osWindows, true, ""});
  g.boot();
  g.telemetry().calls.clear();
  // A desktop start sets this switch to 1, so it is cleared first. The text then goes to the log
  // and not to telemetry.
  Co().AnalTesting = 0;
  scr_BattlePath(2);
  EXPECT_TRUE(g.telemetry().calls.empty());
  EXPECT_EQ(g.device().log.back(), "V.12.1: Battle Path Total Battles Played 2");
}

TEST(Telemetry, PayingGemsCountsAndReportsTheSpend) {
  GameHarness g;
  g.boot();
  // A new game holds 500 gems, so paying 50 leaves 450.
  spendGems(50);
  EXPECT_EQ(Co().Diamonds, 450);
  EXPECT_EQ(Co().TotalGemsSpend, 50);
  EXPECT_EQ(g.telemetry().calls.back(), "cloud|" + Co().UserID + "|Total Gems Spent|50");
}

}  // namespace
