// Dates as seconds on a calendar without zones: building, splitting, carries and spans; the
// device clocks.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cmath>
#include <ctime>

#include "runtime/services/clock.h"
#include "runtime/services/date_time.h"

using namespace rt;

namespace {

void expectFields(const DateFields& f, int y, int mo, int d, int h, int mi, int s) {
  EXPECT_EQ(f.year, y);
  EXPECT_EQ(f.month, mo);
  EXPECT_EQ(f.day, d);
  EXPECT_EQ(f.hour, h);
  EXPECT_EQ(f.minute, mi);
  EXPECT_EQ(f.second, s);
}

}  // namespace

TEST(DateTime, KnownInstants) {
  EXPECT_EQ(makeDateTime(1970, 1, 1, 0, 0, 0), 0);
  EXPECT_EQ(makeDateTime(1969, 12, 31, 23, 59, 59), -1);
  EXPECT_EQ(makeDateTime(2000, 3, 1, 0, 0, 0), 951868800);
  EXPECT_EQ(makeDateTime(2024, 2, 29, 12, 0, 0), 1709208000);
  EXPECT_EQ(makeDateTime(1900, 1, 1, 0, 0, 0), -2208988800.0);
}

// The C library's UTC calendar is an independent check over five centuries.
TEST(DateTime, SplitAgreesWithTheCLibraryAndMakeUndoesIt) {
  const double from = makeDateTime(1850, 1, 1, 0, 0, 0), to = makeDateTime(2400, 12, 31, 23, 59, 59);
  for (double t = from; t <= to; t += 86400.0 * 3 + 3607) {  // walks every hour of the day over time
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm g{};
    ASSERT_NE(gmtime_r(&tt, &g), nullptr);
    DateFields f = splitDateTime(t);
    expectFields(f, g.tm_year + 1900, g.tm_mon + 1, g.tm_mday, g.tm_hour, g.tm_min, g.tm_sec);
    ASSERT_EQ(makeDateTime(f.year, f.month, f.day, f.hour, f.minute, f.second), t);
  }
}

TEST(DateTime, OutOfRangeFieldsCarryOverTheCalendar) {
  struct Case {
    int y, mo, d, h, mi, s;
    int ey, emo, ed, eh, emi, es;
  };
  const Case cases[] = {
      {2023, 13, 1, 0, 0, 0, 2024, 1, 1, 0, 0, 0},       // month past December
      {2024, 0, 15, 0, 0, 0, 2023, 12, 15, 0, 0, 0},     // month zero
      {2024, 2, 30, 0, 0, 0, 2024, 3, 1, 0, 0, 0},       // leap February has 29
      {2023, 2, 29, 0, 0, 0, 2023, 3, 1, 0, 0, 0},       // common February has 28
      {1900, 2, 29, 0, 0, 0, 1900, 3, 1, 0, 0, 0},       // century, not leap
      {2000, 2, 29, 0, 0, 0, 2000, 2, 29, 0, 0, 0},      // fourth century, leap
      {2024, 3, 0, 0, 0, 0, 2024, 2, 29, 0, 0, 0},       // day zero
      {2023, 12, 31, 23, 59, 60, 2024, 1, 1, 0, 0, 0},   // seconds carry into the year
      {2024, 1, 1, 0, 0, -1, 2023, 12, 31, 23, 59, 59},  // and borrow back
      {2024, 1, 31, 11, 59, 59 + 86400 * 30, 2024, 3, 1, 11, 59, 59},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.mo << "-" << c.d);
    expectFields(splitDateTime(makeDateTime(c.y, c.mo, c.d, c.h, c.mi, c.s)), c.ey, c.emo, c.ed, c.eh, c.emi,
                 c.es);
  }
}

TEST(DateTime, AddingCrossesMonthYearAndLeapDay) {
  expectFields(splitDateTime(addDays(makeDateTime(2024, 2, 28, 23, 0, 0), 1)), 2024, 2, 29, 23, 0, 0);
  expectFields(splitDateTime(addDays(makeDateTime(2023, 2, 28, 23, 0, 0), 1)), 2023, 3, 1, 23, 0, 0);
  expectFields(splitDateTime(addHours(makeDateTime(2023, 12, 31, 23, 30, 0), 1)), 2024, 1, 1, 0, 30, 0);
  expectFields(splitDateTime(addDays(makeDateTime(2024, 12, 31, 0, 0, 0), -366)), 2023, 12, 31, 0, 0, 0);
  expectFields(splitDateTime(addSeconds(makeDateTime(2024, 1, 1, 0, 0, 0), 11 * 3600 + 59 * 60 + 59)), 2024,
               1, 1, 11, 59, 59);
  expectFields(splitDateTime(addHours(makeDateTime(2024, 3, 1, 0, 0, 0), -0.5)), 2024, 2, 29, 23, 30, 0);
}

TEST(DateTime, SpansAreSignedAndFractional) {
  const double a = makeDateTime(2024, 2, 28, 23, 59, 30);
  const double b = makeDateTime(2024, 3, 1, 0, 0, 0);
  EXPECT_DOUBLE_EQ(minuteSpan(a, b), (86400 + 30) / 60.0);
  EXPECT_DOUBLE_EQ(minuteSpan(b, a), -(86400 + 30) / 60.0);
  EXPECT_EQ(secondSpan(a, b), 86430);
  EXPECT_EQ(secondSpan(b, a), -86430);
  EXPECT_EQ(minuteSpan(a, a), 0);
}

TEST(DateTime, CompareGivesOneZeroMinusOne) {
  const double t = makeDateTime(2024, 1, 1, 0, 0, 0);
  EXPECT_EQ(compareDateTime(t + 1, t), 1);
  EXPECT_EQ(compareDateTime(t, t), 0);
  EXPECT_EQ(compareDateTime(t, t + 1), -1);
}

TEST(DateTime, SplitFloorsFractionsAndSurvivesDamagedValues) {
  expectFields(splitDateTime(-0.5), 1969, 12, 31, 23, 59, 59);
  expectFields(splitDateTime(59.999), 1970, 1, 1, 0, 0, 59);
  for (double bad : {NAN, INFINITY, -INFINITY}) expectFields(splitDateTime(bad), 1970, 1, 1, 0, 0, 0);
  DateFields far = splitDateTime(1e300);  // clamped, not undefined
  EXPECT_GT(far.year, 1000000);
  EXPECT_GE(far.month, 1);
  EXPECT_LE(far.month, 12);
}

namespace {

// What the system clock reads in a child process whose time zone is tz: now and the offset.
struct ClockReading {
  double now = 0, offset = 0, utc = 0;
};
ClockReading readClockIn(const char* tz) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  if (child == 0) {
    setenv("TZ", tz, 1);
    tzset();
    const SystemClock clock;
    const ClockReading r{clock.now(), clock.zoneOffset(), static_cast<double>(std::time(nullptr))};
    const ssize_t n = write(fds[1], &r, sizeof r);
    _exit(n == static_cast<ssize_t>(sizeof r) ? 0 : 1);
  }
  close(fds[1]);
  ClockReading r;
  EXPECT_EQ(read(fds[0], &r, sizeof r), static_cast<ssize_t>(sizeof r)) << tz;
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << tz;
  return r;
}

}  // namespace

// The device clock counts UTC seconds whatever the zone, so moving the device to another
// zone moves no time; the zone shows only in the offset.
TEST(DeviceClocks, SystemClockCountsUtcSecondsInEveryZone) {
  struct Case {
    const char* tz;
    double offset;
  };
  const ClockReading utc = readClockIn("UTC0");
  for (const Case& k :
       {Case{"UTC0", 0}, Case{"<+02>-2", 7200}, Case{"<-05>5", -18000}, Case{"<+0545>-5:45", 20700}}) {
    SCOPED_TRACE(k.tz);
    const ClockReading r = readClockIn(k.tz);
    EXPECT_NEAR(r.now, r.utc, 1.0);
    EXPECT_NEAR(r.now, utc.now, 5.0);
    EXPECT_EQ(r.now, std::floor(r.now));
    EXPECT_EQ(r.offset, k.offset);
  }
}

TEST(DeviceClocks, FakeClockMovesOnlyWhenTold) {
  FakeClock c(1000);
  EXPECT_EQ(c.now(), 1000);
  c.advance(2.5);
  EXPECT_EQ(c.now(), 1002.5);
  c.set(5);
  EXPECT_EQ(c.now(), 5);
}
