#pragma once
// Date arithmetic on DateTimeValue: seconds since 1970 on a calendar without zones (UTC for
// the device clock; the web clock builds its own from the service's fields).
#include "runtime/services/clock.h"

namespace rt {

struct DateFields {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

DateTimeValue makeDateTime(int year, int month, int day, int hour, int minute, int second);
DateFields splitDateTime(DateTimeValue t);
int compareDateTime(DateTimeValue a, DateTimeValue b);    // 1 when a > b, 0 equal, -1 less
double minuteSpan(DateTimeValue from, DateTimeValue to);  // signed, to - from
double secondSpan(DateTimeValue from, DateTimeValue to);  // signed, to - from
DateTimeValue addSeconds(DateTimeValue t, double s);
DateTimeValue addHours(DateTimeValue t, double h);
DateTimeValue addDays(DateTimeValue t, double d);

}  // namespace rt
