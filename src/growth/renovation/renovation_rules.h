#pragma once
// The renovation's rules: how long one lasts, how the profit factor grows, what the panel
// and the result screen picture, and the countdown's spans.
#include <string>

// An hours-minutes-seconds span of the renovation countdown.
struct RenovationSpan {
  double hours = 0, mins = 0, secs = 0;
  double seconds() const { return hours * 3600 + mins * 60 + secs; }
};

// The length of the renovation on sale at a rank (before its purchase) of the live hotel.
RenovationSpan renovationDuration(double level, double stars);

// A renovation rank: its level and the stars within it.
struct RenovationRank {
  double level = 1, stars = 0;
};

// The rank one more collect gives: a star, and at the sixth the first star of the next level.
RenovationRank rankAfterCollect(RenovationRank r);

// The profit factor a collect grants, from the factor before it and the rank after it: the
// first grows to 3, then by 1.55 while the hotel is young and by 1.3 later, rounded to a
// whole number.
double grownProfitFactor(double factor, RenovationRank after);

// "1h 5m 9s" with each part left out when it is 0, as the purchase button and the
// renovation button show a span.
std::string renovationSpanText(const RenovationSpan& s);
// "1:05:09": the panel's remaining time.
std::string renovationClockText(const RenovationSpan& s);

// The remaining and the full seconds of the live hotel's countdown.
RenovationSpan renovationTimeLeft();
RenovationSpan renovationTimeFull();

// The rank badge picture frame of a level (levels 10 and above share the last) and its size:
// next is the badge of the rank after the coming collect.
int renovationRankFrame(double level);
int renovationStarFrame(double stars);  // the star-count picture of 0 to 5 stars
double renovationRankSize(double level, bool next);
double renovationRankDrop(double level);  // level-6 and level-7 badges sit a little lower

// The tower-top picture of the next normal skin while the tower wears skin 1 to 5; any other
// skin shows skin 2's.
int nextSkinPicture(double towerSkin);
