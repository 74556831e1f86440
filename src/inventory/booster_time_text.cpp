/*
 * Formats a timer for the booth's labels: minutes and seconds are padded to two digits, days and
 * hours stay unpadded.
 */
#include "inventory/booster_time_text.h"

#include "state/amount_text.h"

namespace {
std::string twoDigits(double v) { return (v < 10 ? "0" : "") + realText(v); }
}  // namespace

std::string boosterTimeText(const BoosterTime& t) {
  if (t.days > 0) return realText(t.days) + "d " + realText(t.hours) + "h";
  return realText(t.hours) + ":" + twoDigits(t.mins) + ":" + twoDigits(t.secs);
}
