#include "runtime/services/clock.h"

#include <ctime>

#include "runtime/services/date_time.h"

namespace rt {

// The local wall-clock fields read back as if they were UTC, so that a value is plain
// seconds on a naive calendar and spans are differences with no time-zone rules.
DateTimeValue SystemClock::now() const {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return static_cast<DateTimeValue>(t);
  return makeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                      local.tm_min, local.tm_sec);
}

FakeClock::FakeClock(DateTimeValue start) : now_(start) {}

}  // namespace rt
