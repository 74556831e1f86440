/*
 * Takes a snapshot of the running income factors with their remaining seconds, and turns an
 * absence into minutes of income at the rate held on leaving. The absence is cut wherever a factor
 * ends, and each stretch is weighed by what still ran in it. The snapshot has to be taken before
 * the timers catch up.
 */
#include "tower/offline/away_factors.h"

#include <algorithm>
#include <cmath>

#include "inventory/booster_kinds.h"
#include "inventory/booster_timers.h"
#include "state/controller.h"

namespace {

double secondsLeft(double hours, double mins, double secs) { return hours * 3600 + mins * 60 + secs; }

// The booster factor while the boosters still running at t run: their factors added, 1
// when none is left.
double badgeAt(const AwayFactors& f, double t) {
  double sum = 0;
  // Strictly greater, so a booster ending exactly at t is already out and the start of a stretch
  // speaks for all of it.
  for (const RunningFactor& b : f.boosters)
    if (b.seconds > t) sum += b.factor;
  return sum > 0 ? sum : 1;
}

double advertAt(const AwayFactors& f, double t) { return f.advert.seconds > t ? f.advert.factor : 1; }

}  // namespace

AwayFactors awayFactorsNow() {
  const Controller& c = Co();
  AwayFactors f;
  for (int k = 1; k <= boosterKinds; ++k)
    if (boosterRuns(k)) f.boosters.push_back({boosterKind(k).factor, boosterTime(k).totalSeconds()});
  if (c.CurrentAdMultiplier > 1)
    f.advert = {c.CurrentAdMultiplier, secondsLeft(c.CurrentAdMultiplierHours, c.CurrentAdMultiplierMins,
                                                   c.CurrentAdMultiplierSecs)};
  return f;
}

double awayIncomeMinutes(const AwayFactors& f, double seconds, double badge, double advert) {
  if (!(seconds > 0)) return 0;
  const double inGoldMin = badge * advert;
  if (!(inGoldMin > 0) || !std::isfinite(inGoldMin)) return seconds / 60;
  // The stretches run between the ends of the factors within the absence.
  std::vector<double> ends{0, seconds};
  for (const RunningFactor& b : f.boosters) ends.push_back(b.seconds);
  ends.push_back(f.advert.seconds);
  for (double& e : ends) e = e > 0 ? std::min(e, seconds) : 0;  // also a broken time
  std::sort(ends.begin(), ends.end());
  double minutes = 0;
  for (size_t i = 1; i < ends.size(); ++i) {
    const double from = ends[i - 1], to = ends[i];
    if (!(to > from)) continue;
    // Boosters of 2 and 3 with 600 and 1200 seconds left, no advert, 1800 seconds away: 10 + 10 *
    // 3/5 + 10 * 1/5 = 18 minutes.
    const double share = std::min(badgeAt(f, from) * advertAt(f, from) / inGoldMin, 1.0);
    minutes += (to - from) / 60 * share;
  }
  return minutes;
}
