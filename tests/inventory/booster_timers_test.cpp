// Booster timers: time added by a card with its carries, the text they show, the kiosk's
// count-down to the end, the catch-up after an absence, and the income they multiply.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "booth_game.h"
#include "inventory/booster_time_text.h"
#include "inventory/boosting_booth_show_timer.h"
#include "state/amount_text.h"
#include "state/state_test_support.h"
#include "tower/guests/income.h"
#include "tower/offline/idle_manager.h"

namespace {

// Stands for a time away that could not be worked out.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The four numbers of a BoosterTime are days, hours, minutes and seconds, in that order.
struct TextCase {
  const char* name;
  BoosterTime t;
  const char* text;
};
void PrintTo(const TextCase& k, std::ostream* os) { *os << k.name; }

class BoosterTimeText : public testing::TestWithParam<TextCase> {};

TEST_P(BoosterTimeText, ShowsDaysAndHoursOrAClock) {
  EXPECT_EQ(boosterTimeText(GetParam().t), GetParam().text);
}

// From one day up only days and hours are shown, so 1 day with 59:59 on top reads "1d 0h". Below a
// day it is a clock with two digits for minutes and seconds but no padding of the hours.
INSTANTIATE_TEST_SUITE_P(Boosters, BoosterTimeText,
                         testing::Values(TextCase{"daysLeft", {2, 5, 30, 10}, "2d 5h"},
                                         TextCase{"aDayNoHours", {1, 0, 59, 59}, "1d 0h"},
                                         TextCase{"minutesAndSeconds", {0, 0, 4, 59}, "0:04:59"},
                                         TextCase{"hoursTakeNoLeadingZero", {0, 13, 0, 7}, "13:00:07"},
                                         TextCase{"theLastSecond", {0, 0, 0, 0}, "0:00:00"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The time before counts only when the kind is running; a stopped kind starts from zero.
struct CarryCase {
  const char* name;
  bool running;
  BoosterTime before;
  double minutes;
  BoosterTime after;
  const char* text;
};
void PrintTo(const CarryCase& k, std::ostream* os) { *os << k.name; }

class BoosterCarry : public testing::TestWithParam<CarryCase> {};

TEST_P(BoosterCarry, StacksTheMinutesAndCarriesThemIntoHoursAndDays) {
  const CarryCase& k = GetParam();
  BoothGame b;
  if (k.running) runOnly(Co(), {{4, k.before}});
  addBoosterMinutes(4, k.minutes);
  EXPECT_EQ(Co().BoostBadgeOn[4], 1);
  EXPECT_TRUE(sameTime(boosterTime(4), k.after)) << boosterTimeText(boosterTime(4));
  EXPECT_EQ(boosterTimeText(boosterTime(4)), k.text);
}

// A card adds to what is left and does not replace it. 45 minutes plus 30 make 75, so one hour is
// carried and 15 minutes stay, with the 20 seconds untouched. 1440 minutes are 24 hours: on top of
// 23:30 they give 47:30, which is 1 day and 23:30.
INSTANTIATE_TEST_SUITE_P(
    Boosters, BoosterCarry,
    testing::Values(
        CarryCase{"oneDayOnHalfAnHourToMidnight", true, {0, 23, 30, 0}, 1440, {1, 23, 30, 0}, "1d 23h"},
        CarryCase{"fourDaysOnAStoppedKind", false, {}, 5760, {4, 0, 0, 0}, "4d 0h"},
        CarryCase{"fiveMinutesStartFromZeroSeconds", false, {}, 5, {0, 0, 5, 0}, "0:05:00"},
        CarryCase{"fiveMinutesKeepTheSeconds", true, {0, 0, 3, 10}, 5, {0, 0, 8, 10}, "0:08:10"},
        CarryCase{"thirtyMinutesIntoTheNextHour", true, {0, 0, 45, 20}, 30, {0, 1, 15, 20}, "1:15:20"},
        CarryCase{"twoHoursIntoTheNextDay", true, {2, 23, 0, 0}, 120, {3, 1, 0, 0}, "3d 1h"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// A card on a stopped kind: its time at once, a second off one frame later, then one a
// second; the last second shows 0:00:00 and the next tick ends it.
TEST(BoosterCountdown, AFiveMinuteCardCountsDownToItsEndOnTheNextTick) {
  BoothGame b;
  b.activate(3, 5);
  EXPECT_TRUE(sameTime(boosterTime(3), {0, 0, 5, 0}));
  EXPECT_EQ(Co().MultiBadge, 10);
  // The first tick comes one frame after the card, and later ticks come 60 frames apart. So
  // 0:04:59 holds through the 59 frames that follow, and the one after them shows 0:04:58.
  b.t.g.step();
  EXPECT_TRUE(b.t.g.drewText("0:04:59"));
  EXPECT_TRUE(b.t.g.drewText("x10"));
  b.t.g.step(59);
  EXPECT_TRUE(b.t.g.drewText("0:04:59"));
  b.t.g.step();
  EXPECT_TRUE(b.t.g.drewText("0:04:58"));

  // 4 minutes 58 seconds are 298 seconds, so 298 ticks bring the clock to zero. The booster still
  // runs through that last second, and its factor goes only with the tick after it.
  b.t.g.step(60 * 298);
  EXPECT_TRUE(b.t.g.drewText("0:00:00"));
  b.t.g.step(59);
  EXPECT_TRUE(b.t.g.drewText("0:00:00"));
  EXPECT_EQ(Co().BoostBadgeOn[3], 1);
  b.t.g.step();
  EXPECT_EQ(Co().BoostBadgeOn[3], 0);
  EXPECT_TRUE(sameTime(boosterTime(3), {}));
  EXPECT_EQ(Co().MultiBadge, 1);
  EXPECT_EQ(Co().MainBadgeDraw, 0);
  EXPECT_FALSE(b.kiosk().hasBadge());
  EXPECT_FALSE(b.kiosk().armed(boostingBooth::tick)) << "the last booster's end stops the tick";
  b.t.g.step();
  EXPECT_FALSE(b.t.g.drewText("x10"));
  EXPECT_FALSE(b.t.g.drewText("0:00:00"));
}

// One of two boosters ends: the other counts on a second later, and the plate shows its time.
TEST(BoosterCountdown, WhenOneOfTwoEndsTheOtherTicksOnEverySecond) {
  // ShortTimeBadgeId names the running booster with the least time left, so it starts at kind 1
  // and must move to kind 6 when kind 1 ends.
  BoothGame b({{1, {0, 0, 0, 1}}, {6, {0, 0, 1, 0}}});
  EXPECT_EQ(Co().ShortTimeBadgeId, 1);
  b.t.g.step(61);  // 0:00:00, then the end
  EXPECT_EQ(Co().BoostBadgeOn[1], 0);
  EXPECT_EQ(Co().ShortTimeBadgeId, 6);
  EXPECT_EQ(Co().MultiBadge, 100);
  // The 61 frames hold two ticks, on the first and on the last of them. Kind 1 goes from 1 to 0
  // and then ends, while kind 6 goes from 60 to 58 seconds. The tick was armed again in the last
  // frame, so the full 60 frames are left.
  EXPECT_EQ(b.kiosk().framesLeft(boostingBooth::tick), 60);
  EXPECT_TRUE(sameTime(boosterTime(6), {0, 0, 0, 58}));
}

// Every guest pays its fee times the summed factor while boosters run.
TEST(BoosterIncome, EveryGuestPaysTheFeeTimesTheSummedFactor) {
  BoothGame b;
  // Taken before any card is used, as the fee without boosters to compare with.
  const TieredAmount plain = floorPayment(0);
  b.activate(1, 1440);
  b.activate(3, 1440);
  // Factors are added, not multiplied: 2 and 10 give 12, not 20.
  EXPECT_EQ(Co().MultiBadge, 12);
  const TieredAmount boosted = floorPayment(0);
  EXPECT_EQ(boosted.value, plain.value * 12);
  EXPECT_EQ(boosted.tier, plain.tier);
  // Three minutes of play. Both cards last a day, so the factor stays 12 for every guest served,
  // and the money can be compared exactly with the number of guests. This needs money to start at
  // zero and guests to be the only income.
  b.t.g.step(3 * 3600);
  const double served = Co().TotalCustomersServed;
  EXPECT_GE(served, 10);
  EXPECT_EQ(Co().Money, served * plain.value * 12);
}

// The ends field tells whether the kind is off afterwards, so it is also true for a kind that was
// stopped from the start.
struct CatchUpCase {
  const char* name;
  bool running;
  BoosterTime before;
  double away;
  bool ends;
  BoosterTime after;
};
void PrintTo(const CatchUpCase& k, std::ostream* os) { *os << k.name; }

class BoosterCatchUp : public testing::TestWithParam<CatchUpCase> {};

TEST_P(BoosterCatchUp, TakesTheTimeAwayOffWithBorrowsAndEndsWhatRanOut) {
  const CatchUpCase& k = GetParam();
  BoothGame b;
  runOnly(Co(), {{9, k.before}});
  // runOnly sets the kind running, so a stopped case has its flag cleared again.
  if (!k.running) Co().BoostBadgeOn[9] = 0;
  // The time away is handed over in this field, and the catch-up sets it back to 0, even for a
  // span it did not use. A second call would then have nothing to take.
  b.kiosk().TotalSecsGone = k.away;
  b.kiosk().catchUpBoosters();
  EXPECT_EQ(Co().BoostBadgeOn[9], k.ends ? 0 : 1);
  EXPECT_TRUE(sameTime(boosterTime(9), k.after)) << boosterTimeText(boosterTime(9));
  EXPECT_EQ(Co().MultiBadge, k.ends ? 1 : 1000);
  EXPECT_EQ(b.kiosk().TotalSecsGone, 0);
  // The tick comes a second later whether or not a booster is left, and the file has it.
  EXPECT_EQ(b.kiosk().framesLeft(boostingBooth::tick), 60);
  // The catch-up has to save by itself: the file is read here without a single frame in between.
  auto keys = fileEntries(b.t.g.saveFileText());
  EXPECT_EQ(keys["BoostBadgeOn9"], k.ends ? "0" : "1");
  EXPECT_EQ(keys["BoostSecs9"], realText(k.after.secs));
  EXPECT_EQ(keys["BoostMins9"], realText(k.after.mins));
}

// Worked in seconds, 1:00:30 is 3630, and less 90 it is 3540, or 0:59:00. Four days less three
// days and one second leave 23:59:59. Unlike the tick, which lets 0:00:00 stand for a second, the
// catch-up ends a booster as soon as nothing is left, even when no time has passed. A negative or
// broken span leaves the time as it was.
INSTANTIATE_TEST_SUITE_P(
    Boosters, BoosterCatchUp,
    testing::Values(CatchUpCase{"secondsBorrowAMinute", true, {0, 1, 0, 30}, 90, false, {0, 0, 59, 0}},
                    CatchUpCase{"minutesBorrowAnHour", true, {0, 2, 0, 10}, 15, false, {0, 1, 59, 55}},
                    CatchUpCase{"hoursBorrowADay", true, {1, 0, 0, 10}, 20, false, {0, 23, 59, 50}},
                    CatchUpCase{"daysAway", true, {4, 0, 0, 0}, 3 * 86400 + 1, false, {0, 23, 59, 59}},
                    CatchUpCase{"moreAwayThanLeft", true, {0, 0, 1, 10}, 75, true, {}},
                    CatchUpCase{"exactlyWhatWasLeft", true, {0, 0, 0, 30}, 30, true, {}},
                    CatchUpCase{"noTimeOnTheLastSecond", true, {0, 0, 0, 0}, 0, true, {}},
                    CatchUpCase{"aStoppedKindStaysStopped", false, {}, 3600, true, {}},
                    CatchUpCase{"aClockSetBackTakesNothing", true, {0, 0, 5, 0}, -3600, false, {0, 0, 5, 0}},
                    CatchUpCase{
                        "aBrokenSpanTakesNothing", true, {0, 0, 5, 0}, notANumber, false, {0, 0, 5, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// Steps until the offline report has opened and handed the time away out.
bool stepPastTheHandOut(GameHarness& g) {
  // Gives the report up to 400 frames to open and returns false if it did not, so the caller can
  // stop there. The 25 frames after it has opened leave time for the hand-out.
  for (int i = 0; i < 400 && !g.world().first<IdleManager>(); ++i) g.step();
  if (!g.world().first<IdleManager>()) return false;
  g.step(25);
  return true;
}

}  // namespace

// Time away reaches the boosters through the real report, whole (not cut to the offline
// limit), once: the scene starts that follow take nothing more.
TEST(BoosterAway, TheReportHandsTheWholeTimeAwayOverOnce) {
  BoothGame b({{4, {1, 0, 0, 0}}, {2, {0, 0, 30, 0}}});
  b.t.g.step(30);
  const double before = boosterTime(4).totalSeconds();
  const long from = b.t.g.world().frame();
  b.t.g.advanceClock(5 * 3600);
  ASSERT_TRUE(stepPastTheHandOut(b.t.g));
  // The boosters also tick while the frames of the wait run, so more than the five hours may go.
  // The frames divided by 60 give those seconds, and 2 more allow for the ticks at either end.
  const double ticks = double(b.t.g.world().frame() - from) / 60 + 2;
  const double taken = before - boosterTime(4).totalSeconds();
  EXPECT_GE(taken, 5 * 3600);
  EXPECT_LE(taken, 5 * 3600 + ticks);
  EXPECT_EQ(Co().BoostBadgeOn[2], 0) << "half an hour left ran out while away";
  EXPECT_EQ(Co().MultiBadge, 20);

  const double handedOut = boosterTime(4).totalSeconds();
  b.t.g.world().restartScene();
  b.t.g.step(120);
  // 120 frames are two seconds of ordinary ticks, with one to spare for where they fall. A second
  // hand-out would take 18000 seconds and break this limit by far.
  EXPECT_LE(handedOut - boosterTime(4).totalSeconds(), 3);
  EXPECT_EQ(b.t.g.world().count<IdleManager>(), 0);
}
