#include "state/web_time_check.h"

#include <algorithm>
#include <cmath>

WebTimeVerdict judgeWebTime(rt::DateTimeValue answer, const WebTimeEvidence& known) {
  if (!std::isfinite(answer)) return WebTimeVerdict::tooFarAhead;
  const bool clockKnown = std::isfinite(known.deviceNow);
  if (known.lastGood != 0 && answer < known.lastGood)
    return answer >= known.lastGood - answerSlack ? WebTimeVerdict::late : WebTimeVerdict::behindLastGood;
  // A damaged or far-future stamp (the device clock set back, or an old bad answer) is
  // no floor: honouring it would lock web time out until the stamp's date.
  const bool stampReal = std::isfinite(known.savedStamp) && known.savedStamp != 0 && clockKnown &&
                         known.savedStamp <= known.deviceNow + deviceClockReach;
  if (stampReal && answer < known.savedStamp) return WebTimeVerdict::behindSavedStamp;
  double ceiling;
  if (known.lastGood != 0) {
    double passed = 0;
    if (std::isfinite(known.framesSecondsSince)) passed = std::max(passed, known.framesSecondsSince);
    if (std::isfinite(known.deviceSecondsSince)) passed = std::max(passed, known.deviceSecondsSince);
    ceiling = known.lastGood + passed + answerSlack;
  } else {
    if (!clockKnown) return WebTimeVerdict::tooFarAhead;
    ceiling = known.deviceNow + deviceClockReach;
  }
  return answer <= ceiling ? WebTimeVerdict::plausible : WebTimeVerdict::tooFarAhead;
}
