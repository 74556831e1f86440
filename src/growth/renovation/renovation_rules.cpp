/*
 * Works out the numbers, texts and picture frames of a renovation from its level, stars and time.
 * Nothing here changes the controller: the two time readers copy the live hotel's fields, and the
 * rest compute from their arguments, though renovationDuration also adds time for the live hotel's
 * number.
 */
#include "growth/renovation/renovation_rules.h"

#include <algorithm>
#include <cmath>

#include "presentation/toasts.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/common/held_index.h"
#include "tower/play/tower_geometry.h"

namespace {

constexpr double firstRankSizes[] = {1.45, 1.3, 1.1535, 1.1285, 1.1035};

std::string twoDigits(double n) {
  const int v = heldIndex(n, 0, 59);
  return (v < 10 ? "0" : "") + std::to_string(v);
}

}  // namespace

RenovationSpan renovationDuration(double level, double stars) {
  RenovationSpan s;
  if (level <= 1 && stars <= 0) {
    s.mins = 4;
    s.secs = 59;
  } else if (level <= 1 && stars <= 1) {
    s.mins = 9;
    s.secs = 59;
  } else {
    // Each star adds 10 minutes, also across a level: level 1 with 5 stars gives 90, level 2 with
    // 1 star gives 100.
    s.mins = 10 * stars - 10 + 50 * level;
  }
  // Minutes may pass 60 until the split below: 145 becomes 2 hours and 25 minutes.
  s.mins += 25 * (tower::liveHotel - 1);
  s.hours = std::floor(s.mins / 60);
  s.mins -= s.hours * 60;
  return s;
}

RenovationRank rankAfterCollect(RenovationRank r) {
  r.stars += 1;
  if (r.stars >= 6) {
    r.stars = 1;
    r.level += 1;
  }
  return r;
}

double grownProfitFactor(double factor, RenovationRank after) {
  const double level = after.level, stars = after.stars;
  double m = 1.75;
  if (level <= 1 && stars >= 2) m = 1.55;
  if ((level <= 1 && stars >= 4) || level >= 2) m = 1.3;
  // A factor below 3, or not a number, becomes 3. From there the second to fourth stars give 4.65,
  // 7.75 and 10.4, rounded to 5, 8 and 10.
  return factor >= 3 ? std::round(factor * m) : 3;
}

std::string renovationSpanText(const RenovationSpan& s) {
  return timePartText(s.hours, "h ") + timePartText(s.mins, "m ") + timePartText(s.secs, "s");
}

std::string renovationClockText(const RenovationSpan& s) {
  return std::to_string(heldIndex(s.hours, 0, int(farCeiling))) + ":" + twoDigits(s.mins) + ":" +
         twoDigits(s.secs);
}

RenovationSpan renovationTimeLeft() {
  const Controller& c = Co();
  const int h = tower::liveHotel;
  return {c.PrestigeHours[h], c.PrestigeMins[h], c.PrestigeSecs[h]};
}

RenovationSpan renovationTimeFull() {
  const Controller& c = Co();
  const int h = tower::liveHotel;
  return {c.PrestigeHoursMax[h], c.PrestigeMinsMax[h], c.PrestigeSecsMax[h]};
}

// A damaged level (not a number) shows the first badge.
int renovationRankFrame(double level) { return level >= 1 ? int(std::min(level, 10.0)) - 1 : 0; }

int renovationStarFrame(double stars) { return stars >= 0 ? int(std::min(stars, 5.0)) : 0; }

double renovationRankSize(double level, bool next) {
  if (level >= 1 && level <= 5) return firstRankSizes[int(level) - 1];
  // Level 6 is bigger only as the current badge; as the next one it falls through to 1.0785, as
  // does a level that is not a number.
  if (level >= 6 && level < 7 && !next) return 1.2;
  return 1.0785;
}

double renovationRankDrop(double level) {
  if (level >= 6 && level < 7) return 10;
  if (level >= 7 && level < 8) return 5;
  return 0;
}

int nextSkinPicture(double towerSkin) {
  return towerTopSprite(towerSkin >= 1 && towerSkin <= 5 ? int(towerSkin) + 1 : 2);
}
