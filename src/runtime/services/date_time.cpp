#include "runtime/services/date_time.h"

#include <cmath>
#include <cstdint>

namespace rt {

namespace {

constexpr int64_t secondsPerDay = 86400;
// About three million years either side of 1970: far past any real date, and small
// enough that days and years fit their integer types.
constexpr double limitSeconds = 1e14;

int64_t floorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days from 1970-01-01 to year/month/day on the proleptic Gregorian calendar. Counts in
// 400-year eras of 146097 days, with the year starting in March so that the leap day
// falls at its end.
int64_t daysFromCivil(int64_t y, int m, int d) {
  y -= m <= 2;
  const int64_t era = floorDiv(y, 400);
  const int64_t yoe = y - era * 400;                          // [0, 399]
  const int mp = (m + 9) % 12;                                // March = 0
  const int64_t doy = (153 * mp + 2) / 5 + d - 1;             // [0, 365]
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;  // [0, 146096]
  return era * 146097 + doe - 719468;                         // 719468: 0000-03-01 to 1970-01-01
}

void civilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = floorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

}  // namespace

// Fields out of range carry over (month 13 is January of the next year, day 0 the last
// day of the month before), so callers can add to any field and let the calendar sort it.
DateTimeValue makeDateTime(int year, int month, int day, int hour, int minute, int second) {
  const int64_t m0 = static_cast<int64_t>(month) - 1;
  const int64_t y = year + floorDiv(m0, 12);
  const int m = static_cast<int>(m0 - floorDiv(m0, 12) * 12) + 1;
  const int64_t days = daysFromCivil(y, m, 1) + (static_cast<int64_t>(day) - 1);
  return static_cast<double>(days * secondsPerDay + int64_t{hour} * 3600 + int64_t{minute} * 60 + second);
}

DateFields splitDateTime(DateTimeValue t) {
  DateFields f;
  if (!std::isfinite(t)) return f;  // a damaged value reads as the epoch, never as garbage
  if (t > limitSeconds) t = limitSeconds;
  if (t < -limitSeconds) t = -limitSeconds;
  const auto s = static_cast<int64_t>(std::floor(t));
  const int64_t days = floorDiv(s, secondsPerDay);
  const int64_t rest = s - days * secondsPerDay;
  civilFromDays(days, f.year, f.month, f.day);
  f.hour = static_cast<int>(rest / 3600);
  f.minute = static_cast<int>(rest % 3600 / 60);
  f.second = static_cast<int>(rest % 60);
  return f;
}

int compareDateTime(DateTimeValue a, DateTimeValue b) { return a > b ? 1 : (a < b ? -1 : 0); }

double minuteSpan(DateTimeValue from, DateTimeValue to) { return (to - from) / 60.0; }

double secondSpan(DateTimeValue from, DateTimeValue to) { return to - from; }

DateTimeValue addSeconds(DateTimeValue t, double s) { return t + s; }

DateTimeValue addHours(DateTimeValue t, double h) { return t + h * 3600.0; }

DateTimeValue addDays(DateTimeValue t, double d) { return t + d * 86400.0; }

}  // namespace rt
