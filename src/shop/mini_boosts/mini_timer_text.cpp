/*
 * Seconds are cut to whole numbers and padded below ten: 5.9 shows as 05.
 */
#include "shop/mini_boosts/mini_timer_text.h"

#include "state/amount_text.h"

std::string miniTimerText(double mins, double secs) {
  const int s = int(secs);
  return realText(mins) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}
