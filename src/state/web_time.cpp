/*
 * Does date arithmetic on plain integer fields and keeps no state. webTimePlus adds an offset and
 * so leaves the fields out of range; carryDate brings them back, asking monthLength about each
 * month it passes. dateValue then packs the fields into the single number that timeLeftUntil
 * compares.
 */
#include "state/web_time.h"

#include <cmath>

int monthLength(int year, int month) {
  if (month > 12) {
    // Month 14 of 2023 becomes month 2 of 2024, so the leap test below sees the right year and
    // gives 29.
    year += (month - 1) / 12;
    month = (month - 1) % 12 + 1;
  }
  if (month == 2) return year % 4 == 0 ? 29 : 28;
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12: return 31;
    default: return 30;
  }
}

int days_in_month(const WebTime& now) { return monthLength(now.world_year, now.world_month); }

int days_in_month2(const WebTime& now, int k) { return monthLength(now.world_year, now.world_month + k); }

rt::DateFields carryDate(rt::DateFields f) {
  f.minute += f.second / 60;
  f.second %= 60;
  f.hour += f.minute / 60;
  f.minute %= 60;
  f.day += f.hour / 24;
  f.hour %= 24;
  // Any 48 months in a row hold 1461 days on this calendar, so long spans skip ahead in
  // whole blocks and the month walk stays short.
  constexpr int blockDays = 4 * 365 + 1, blockMonths = 48;
  if (f.day > blockDays) {
    // The minus one keeps the day from reaching 0: day 1461 stays whole, day 1462 becomes day 1,
    // 48 months on.
    const int blocks = (f.day - 1) / blockDays;
    f.day -= blocks * blockDays;
    f.month += blocks * blockMonths;
  }
  while (f.day > monthLength(f.year, f.month)) {
    f.day -= monthLength(f.year, f.month);
    f.month += 1;
  }
  if (f.month > 12) {
    f.year += (f.month - 1) / 12;
    f.month = (f.month - 1) % 12 + 1;
  }
  return f;
}

rt::DateFields webTimePlus(const WebTime& now, int days, int hours, int minutes, int seconds) {
  rt::DateFields f = now.fields();
  f.day += days;
  f.hour += hours;
  f.minute += minutes;
  f.second += seconds;
  return carryDate(f);
}

rt::DateTimeValue dateValue(const rt::DateFields& f) {
  return rt::makeDateTime(f.year, f.month, f.day, f.hour, f.minute, f.second);
}

int wholeField(double v) {
  if (!std::isfinite(v)) return 0;
  // Clamped before rounding, since converting a double outside the integer's range is undefined.
  return static_cast<int>(std::lround(std::fmax(-1e9, std::fmin(1e9, v))));
}

ClockCountdown countdownTo(const WebTime& now, int hour, int minute, int second) {
  ClockCountdown c{hour - now.world_hour, minute - now.world_minute, second - now.world_second};
  // Seconds borrow first because that can push the minutes below 0: 10:50:40 to 12:00:00 starts as
  // 2, -50, -40 and ends as 1, 9, 20.
  if (c.seconds < 0) {
    c.seconds += 60;
    c.minutes -= 1;
  }
  if (c.minutes < 0) {
    c.minutes += 60;
    c.hours -= 1;
  }
  return c;
}

TimeLeft timeLeftUntil(rt::DateTimeValue end, rt::DateTimeValue now) {
  // Each side is cut separately, so 119 to 120 seconds counts as a full minute.
  const double minutes = std::floor(end / 60) - std::floor(now / 60);
  if (!std::isfinite(minutes) || minutes <= 0) return {};
  // Beyond a few thousand years nothing real is counted; keep the integers sound.
  const double capped = std::fmin(minutes, 1e9);
  const auto m = static_cast<long long>(capped);
  return {static_cast<int>(m / 1440), static_cast<int>(m % 1440 / 60), static_cast<int>(m % 60)};
}
