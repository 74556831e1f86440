#pragma once
// Web time and the date helpers that run on it: month lengths, dates carried upward from a
// start plus an offset, the countdown fields of the reward timers and the time left to an end.
#include "runtime/services/date_time.h"

// The last good answer of the time service, in the service's zone; all 0 until one came.
struct WebTime {
  int world_year = 0, world_month = 0, world_day = 0;
  int world_hour = 0, world_minute = 0, world_second = 0;
  rt::DateTimeValue CurDateTime = 0;

  bool known() const { return world_year != 0; }
  rt::DateFields fields() const {
    return {world_year, world_month, world_day, world_hour, world_minute, world_second};
  }
};

// The game's calendar: February has 29 days in years divisible by 4. Months past 12 run on
// into the following years (13 is January of the next year).
int monthLength(int year, int month);
// The length of the web-time month, and of the month k months after it.
int days_in_month(const WebTime& now);
int days_in_month2(const WebTime& now, int k);

// Carries a date upward: seconds into minutes, minutes into hours, hours into days, days over
// the length of each month being left, months over 12 into years. Fields must not be negative.
rt::DateFields carryDate(rt::DateFields f);
// The web time plus an offset, carried.
rt::DateFields webTimePlus(const WebTime& now, int days, int hours, int minutes, int seconds);
rt::DateTimeValue dateValue(const rt::DateFields& f);

// A saved date field as a whole number: damaged values (not finite, absurdly large) read as
// 0 or the nearest bound, never as undefined integers.
int wholeField(double v);

// Hours, minutes and seconds from the web time to a target time of day, seconds and
// minutes borrowing; the hours may come out negative (days are not counted) and each
// countdown has its own rule for them.
struct ClockCountdown {
  int hours = 0, minutes = 0, seconds = 0;
};
ClockCountdown countdownTo(const WebTime& now, int hour, int minute, int second);

// Whole days, hours and minutes from now to an end, both cut to the minute; 0 once past,
// and 0 for a damaged value.
struct TimeLeft {
  int days = 0, hours = 0, minutes = 0;
};
TimeLeft timeLeftUntil(rt::DateTimeValue end, rt::DateTimeValue now);
