// Arbitrary bytes as the time service's answer (status and body) and as what the game knows
// when it comes: reading the answer and judging its time must never crash, and no time that
// cannot be a date, or that the rule calls unbelievable, may come out believed.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "runtime/services/date_time.h"
#include "runtime/services/time_zone.h"
#include "runtime/services/web.h"
#include "state/time_service.h"
#include "state/web_time_check.h"

namespace {

// Takes bytes off the front of the input; zeros once it runs out.
struct Bytes {
  const uint8_t* data;
  size_t size;
  template <class T>
  T take() {
    T v{};
    const size_t n = std::min(sizeof v, size);
    std::memcpy(&v, data, n);
    data += n;
    size -= n;
    return v;
  }
};

void check(bool ok) {
  if (!ok) std::abort();
}

// Mostly what a real game knows (times near one moment), sometimes raw doubles: NaN,
// infinities and absurd values from a damaged save or a broken clock; the zone rules from the
// system database, or none, as without tzdata.
WebTimeEvidence evidenceFrom(Bytes& in, uint8_t flags) {
  static rt::TimeZoneDatabase zones;
  WebTimeEvidence e;
  e.serviceZone = (flags & 16) ? nullptr : zones.zone(timeServiceZone);
  if (flags & 4) {
    e.lastGood = (flags & 1) ? in.take<double>() : 0;
    e.framesSecondsSince = in.take<double>();
    e.deviceSecondsSince = in.take<double>();
    e.savedStamp = (flags & 2) ? in.take<double>() : 0;
    e.deviceNow = in.take<double>();
    return e;
  }
  const double base = rt::makeDateTime(2026, 6, 15, 12, 0, 0);
  e.lastGood = (flags & 1) ? base + in.take<int32_t>() : 0;
  e.framesSecondsSince = in.take<uint16_t>();
  e.deviceSecondsSince = in.take<int32_t>();
  e.savedStamp = (flags & 2) ? std::floor((base + in.take<int32_t>()) / 60) * 60 : 0;
  e.deviceNow = base + in.take<int32_t>();
  return e;
}

bool soundFields(const WebTime& t) {
  return t.world_year >= 2000 && t.world_year <= 9999 && t.world_month >= 1 && t.world_month <= 12 &&
         t.world_day >= 1 && t.world_day <= monthLength(t.world_year, t.world_month) && t.world_hour >= 0 &&
         t.world_hour <= 23 && t.world_minute >= 0 && t.world_minute <= 59 && t.world_second >= 0 &&
         t.world_second <= 59;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const rt::NlohmannJsonDecoder json;
  Bytes in{data, size};
  const uint8_t flags = in.take<uint8_t>();
  const uint8_t statusByte = in.take<uint8_t>();
  const WebTimeEvidence known = evidenceFrom(in, flags);
  rt::WebReply reply;
  reply.status = statusByte < 200 ? 0 : static_cast<int8_t>(statusByte);
  const std::string rest(reinterpret_cast<const char*>(in.data), in.size);
  // Often only the time itself, in the service's document, so the slices get fuzzed.
  reply.body = (flags & 8) ? R"({"status":"OK","formatted":")" + rest + R"("})" : rest;
  if (reply.body.size() > rt::maxWebReplyBytes) return 0;  // the web layer never hands these on

  const auto answer = readTimeServiceReply(reply, json);
  if (!answer) return 0;
  check(reply.status == 0);
  check(soundFields(*answer));
  check(answer->CurDateTime == rt::makeDateTime(answer->world_year, answer->world_month, answer->world_day,
                                                answer->world_hour, answer->world_minute,
                                                answer->world_second));

  if (judgeWebTime(answer->CurDateTime, known) != WebTimeVerdict::plausible) return 0;
  const double t = answer->CurDateTime;
  check(std::isfinite(t));
  if (known.lastGood != 0) {
    check(t >= known.lastGood);
    double passed = 0;
    if (std::isfinite(known.framesSecondsSince)) passed = std::max(passed, known.framesSecondsSince);
    if (std::isfinite(known.deviceSecondsSince)) passed = std::max(passed, known.deviceSecondsSince);
    check(t <= known.lastGood + passed + answerSlack);
  } else {
    // A first answer is believed only once placed in UTC, within reach of the device clock.
    const auto utc = webTimeInUtc(t, known);
    check(known.serviceZone != nullptr && utc && std::isfinite(known.deviceNow) &&
          *utc <= known.deviceNow + deviceClockReach);
  }
  const auto stampUtc = std::isfinite(known.savedStamp) && known.savedStamp != 0
                            ? webTimeInUtc(known.savedStamp, known)
                            : std::nullopt;
  const bool stampReal =
      stampUtc && std::isfinite(known.deviceNow) && *stampUtc <= known.deviceNow + deviceClockReach;
  if (stampReal) check(t >= known.savedStamp);
  return 0;
}
