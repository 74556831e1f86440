#pragma once
// Whether an answer's web time can be true, judged by what the game already knows: web
// time only moves forward, and never further than the time that has passed since the
// last good answer, or, before one, than the device clock allows.
#include "runtime/services/clock.h"

struct WebTimeEvidence {
  // This web clock's last good web time (0 before its first) and the seconds since it
  // by the game's frames and by the device clock.
  rt::DateTimeValue lastGood = 0;
  double framesSecondsSince = 0;
  double deviceSecondsSince = 0;
  // The last good web time of any earlier web clock, saved to the minute ("TotalSaveDate").
  rt::DateTimeValue savedStamp = 0;
  rt::DateTimeValue deviceNow = 0;
};

enum class WebTimeVerdict {
  plausible,
  late,  // behind the last good answer by no more than answerSlack: overtaken in flight
  behindLastGood,
  behindSavedStamp,
  tooFarAhead,
};

// How far a first answer may lie ahead of the device clock: the service answers with
// Chicago's wall-clock time, 5 or 6 hours behind the device clock's UTC, and the rest is
// room for a device set to the wrong zone. A saved stamp further ahead than this cannot be
// real and sets no floor.
constexpr double deviceClockReach = 12 * 3600.0;
// Room for request latency and a late frame over the time passed since the last answer.
constexpr double answerSlack = 5 * 60.0;

// An answer is plausible when it is neither earlier than the last good one (nor than a
// saved stamp that could be real) nor later than the last good one plus the time passed
// (the longer of the frames' and the device clock's count) plus answerSlack, or, with no
// good answer yet, later than the device clock plus deviceClockReach.
WebTimeVerdict judgeWebTime(rt::DateTimeValue answer, const WebTimeEvidence& known);
