/*
 * Sorts an answer into a verdict by testing it against lower limits first and upper limits after.
 * The last good answer and a believable saved stamp set the floor. The ceiling comes from the time
 * passed since the last good answer or, for a first answer, from the device clock by way of UTC.
 */
#include "state/web_time_check.h"

#include <algorithm>
#include <cmath>

std::optional<rt::DateTimeValue> webTimeInUtc(rt::DateTimeValue webTime, const WebTimeEvidence& known) {
  if (!known.serviceZone) return std::nullopt;
  return known.serviceZone->utcOf(webTime);
}

WebTimeVerdict judgeWebTime(rt::DateTimeValue answer, const WebTimeEvidence& known) {
  if (!std::isfinite(answer)) return WebTimeVerdict::tooFarAhead;
  const bool clockKnown = std::isfinite(known.deviceNow);
  // With lastGood at 1000, answers from 700 up to 999 are late and 699 is behind.
  if (known.lastGood != 0 && answer < known.lastGood)
    return answer >= known.lastGood - answerSlack ? WebTimeVerdict::late : WebTimeVerdict::behindLastGood;
  // A damaged or far-future stamp (the device clock set back, or an old bad answer) is
  // no floor: honouring it would lock web time out until the stamp's date.
  const bool stampSet = std::isfinite(known.savedStamp) && known.savedStamp != 0;
  const auto stampUtc = stampSet ? webTimeInUtc(known.savedStamp, known) : std::nullopt;
  const bool stampReal = stampUtc && clockKnown && *stampUtc <= known.deviceNow + deviceClockReach;
  // UTC only decides whether the stamp counts; the comparison itself is between two readings in
  // the service's zone.
  if (stampReal && answer < known.savedStamp) return WebTimeVerdict::behindSavedStamp;
  if (known.lastGood != 0) {
    // Starting from 0 keeps a negative count, as from a device clock set back, from lowering the
    // ceiling.
    double passed = 0;
    if (std::isfinite(known.framesSecondsSince)) passed = std::max(passed, known.framesSecondsSince);
    if (std::isfinite(known.deviceSecondsSince)) passed = std::max(passed, known.deviceSecondsSince);
    return answer <= known.lastGood + passed + answerSlack ? WebTimeVerdict::plausible
                                                           : WebTimeVerdict::tooFarAhead;
  }
  if (!clockKnown) return WebTimeVerdict::tooFarAhead;
  const auto utc = webTimeInUtc(answer, known);
  if (!utc) return WebTimeVerdict::unplaced;
  return *utc <= known.deviceNow + deviceClockReach ? WebTimeVerdict::plausible : WebTimeVerdict::tooFarAhead;
}
