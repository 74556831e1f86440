#pragma once
// The time-zone web service: the request for the current time and the reading of its answer.
#include <optional>
#include <string>

#include "runtime/core/events.h"
#include "runtime/services/settings.h"
#include "runtime/services/web.h"
#include "state/web_time.h"

// The zone the service is asked for, and whose wall-clock time it answers with.
inline constexpr const char* timeServiceZone = "America/Chicago";

// What is wrong with a time-service address, or "" when it may be used: the key travels
// in the query, so only https is allowed, and plain http only to this machine (tests).
// The host is the one libcurl, which connects, reads; an address that could be read as
// naming another host (a user part, a backslash, escapes) is refused.
std::string timeServiceAddressProblem(const std::string& address);

// The request's address with its query; empty when the address or the key is not set, or
// the address may not be used.
std::string timeServiceUrl(const rt::Settings& settings);

// The web time of an answer, or nothing when the answer does not count: a failed request,
// a body that is not JSON, a missing or placeholder "formatted" text, a text too short to
// hold the six fields, a field without digits, or a date or time that cannot be.
std::optional<WebTime> readTimeServiceReply(const rt::WebReply& reply, const rt::JsonDecoder& json);
