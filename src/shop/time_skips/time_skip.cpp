/*
 * Turns a bonus stored as minutes and hours into the seconds a skip video is worth, raises it per
 * video and formats the result.
 */
#include "shop/time_skips/time_skip.h"

#include <cmath>

#include "state/amount_text.h"
#include "state/controller.h"

namespace {
constexpr double baseSkipSeconds = 1200;
}  // namespace

double timeSkipSeconds() {
  const Controller& c = Co();
  return baseSkipSeconds + 60 * c.BuildTimerAdsBonusMin + 3600 * c.BuildTimerAdsBonusHours;
}

void scr_lvUpTimerAd() {
  Controller& c = Co();
  c.BuildTimerAdsBonusMin += 1;
  // Keeps the stored minutes below 60: at 0 h 59 m one more video gives 1 h 0 m, and the skip goes
  // from 4,740 to 4,800 seconds.
  if (c.BuildTimerAdsBonusMin >= 60) {
    c.BuildTimerAdsBonusMin -= 60;
    c.BuildTimerAdsBonusHours += 1;
  }
  c.BuildTimerAdsLv += 1;
}

double takeTimeSkipForVideo() {
  const double skip = timeSkipSeconds();
  scr_lvUpTimerAd();
  Co().AdCombo += 1;
  return skip;
}

SkipSpan splitSkip(double seconds) {
  SkipSpan s;
  s.Hours = std::floor(seconds / 3600);
  s.Mins = std::floor((seconds - 3600 * s.Hours) / 60);
  s.Secs = seconds - 3600 * s.Hours - 60 * s.Mins;
  return s;
}

std::string skipText(const SkipSpan& s, bool secondsWithHours) {
  const bool secs = secondsWithHours || s.Hours <= 0;
  return timePartText(s.Hours, "h ") + timePartText(s.Mins, "m ") + (secs ? timePartText(s.Secs, "s ") : "");
}
