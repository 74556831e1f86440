#include "runtime/services/clock.h"

#include <ctime>

#include "runtime/services/date_time.h"

namespace rt {

DateTimeValue SystemClock::now() const { return static_cast<DateTimeValue>(std::time(nullptr)); }

// The local wall-clock fields read back as if they were UTC, less the UTC seconds.
double SystemClock::zoneOffset() const {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return 0;
  return makeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                      local.tm_sec) -
         static_cast<DateTimeValue>(t);
}

FakeClock::FakeClock(DateTimeValue start) : now_(start) {}

}  // namespace rt
