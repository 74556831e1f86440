#pragma once
// The time a skip video takes off a construction or a renovation: twenty minutes plus a
// bonus that grows by a minute with every skip video, shared by both offers.
#include <string>

// The skip as it stands: 1,200 seconds plus the bonus minutes and hours.
double timeSkipSeconds();
// One more skip video: a bonus minute (60 of them make an hour) and a level.
void scr_lvUpTimerAd();
// The grant's shared steps: the skip as the panel showed it, then the level-up and the
// count toward the combo. The skip is taken once, before the level-up, so the time cut
// is the time shown.
double takeTimeSkipForVideo();

struct SkipSpan {
  double Hours = 0, Mins = 0, Secs = 0;
};
SkipSpan splitSkip(double seconds);
// "1h 20m ": each part only when above 0. The result leaves out the seconds beside hours.
std::string skipText(const SkipSpan& s, bool secondsWithHours = true);
