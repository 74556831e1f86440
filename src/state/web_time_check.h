#pragma once
// Whether an answer's web time can be true, judged by what the game already knows: web
// time only moves forward, and never further than the time that has passed since the
// last good answer, or, before one, than the device clock allows.
#include <optional>

#include "runtime/services/clock.h"
#include "runtime/services/time_zone.h"

struct WebTimeEvidence {
  // This web clock's last good web time (0 before its first) and the seconds since it
  // by the game's frames and by the device clock.
  rt::DateTimeValue lastGood = 0;
  double framesSecondsSince = 0;
  double deviceSecondsSince = 0;
  // The last good web time of any earlier web clock, saved to the minute ("TotalSaveDate").
  rt::DateTimeValue savedStamp = 0;
  // The device clock, in UTC.
  rt::DateTimeValue deviceNow = 0;
  // The rules of the service's zone, which web times are read in; nullptr when the
  // time-zone database does not have them.
  const rt::TimeZoneRules* serviceZone = nullptr;
};

enum class WebTimeVerdict {
  plausible,
  late,  // behind the last good answer by no more than answerSlack: overtaken in flight
  behindLastGood,
  behindSavedStamp,
  tooFarAhead,
  unplaced,  // a first answer not placed in UTC: no zone rules, or a time the zone's clocks skip
};

// How far a first answer, placed in UTC by the service zone's rules, may lie ahead of the
// device clock: room for a device clock a little slow. A saved stamp further ahead than
// this cannot be real and sets no floor.
constexpr double deviceClockReach = 3600.0;
// Room for request latency and a late frame over the time passed since the last answer.
constexpr double answerSlack = 5 * 60.0;

// The UTC instant of a web time (a wall-clock reading in the service's zone); nothing
// without the zone's rules, or for a reading the zone's clocks skip.
std::optional<rt::DateTimeValue> webTimeInUtc(rt::DateTimeValue webTime, const WebTimeEvidence& known);

// An answer is plausible when it is neither earlier than the last good one (nor than a
// saved stamp that could be real) nor later than the last good one plus the time passed
// (the longer of the frames' and the device clock's count) plus answerSlack, or, with no
// good answer yet, later in UTC than the device clock plus deviceClockReach.
WebTimeVerdict judgeWebTime(rt::DateTimeValue answer, const WebTimeEvidence& known);
