/*
 * Turns each telemetry call into one line of JSON and adds it to the log file. Each public method
 * only names its kind and fields; lineText builds the text and append does all the file work. The
 * file is opened by the first append, not by the constructor, and stays open between calls. Once
 * broken_ is set, later calls still build their line, but append drops it.
 */
#include "runtime/services/telemetry_log.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace rt {

namespace {

using json = nlohmann::ordered_json;

// Kind comes first, then the time if there is a clock, then the fields, since ordered_json keeps
// insertion order: appEvent("x") without a clock gives {"kind":"app","name":"x"}.
std::string lineText(const DeviceClock* clock, const char* kind, const json& fields) {
  json line = {{"kind", kind}};
  if (clock) line["at"] = clock->now();
  line.update(fields);
  // Texts come from the game (the player's name among them): bad UTF-8 is replaced, never thrown.
  return line.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

TelemetryLog::TelemetryLog(std::string path, const DeviceClock* clock, long maxBytes)
    : path_(std::move(path)), clock_(clock), maxBytes_(maxBytes) {}

TelemetryLog::~TelemetryLog() {
  if (file_) std::fclose(file_);
}

void TelemetryLog::append(const std::string& line) {
  if (broken_) return;
  // The size is checked before writing, so the last line may run past the limit: with maxBytes 100
  // and 90 written, a 30-byte line brings it to 121, and the next call moves the file away. The
  // file is closed first, and the block below then opens a new one.
  if (file_ && written_ >= maxBytes_) {
    std::fclose(file_);
    file_ = nullptr;
    std::rename(path_.c_str(), (path_ + ".old").c_str());
  }
  if (!file_) {
    file_ = std::fopen(path_.c_str(), "ab");
    if (!file_) {
      broken_ = true;
      return;
    }
    written_ = std::ftell(file_);
  }
  // Flushed line by line, so a finished line has left the process's buffer before the call
  // returns.
  const bool ok = std::fwrite(line.data(), 1, line.size(), file_) == line.size() &&
                  std::fputc('\n', file_) != EOF && std::fflush(file_) == 0;
  if (!ok) {
    std::fclose(file_);
    file_ = nullptr;
    broken_ = true;
    return;
  }
  // The 1 is the newline; binary mode keeps it a single byte on every platform.
  written_ += static_cast<long>(line.size()) + 1;
}

void TelemetryLog::analyticsStart(const std::string& propertyId, const std::string& appName,
                                  const std::string& version, const std::string& appId) {
  append(lineText(clock_, "analyticsStart",
                  {{"property", propertyId}, {"app", appName}, {"version", version}, {"appId", appId}}));
}

void TelemetryLog::analyticsEvent(const std::string& category, const std::string& action) {
  append(lineText(clock_, "analytics", {{"category", category}, {"action", action}}));
}

void TelemetryLog::cloudStart() { append(lineText(clock_, "cloudStart", json::object())); }

void TelemetryLog::cloudSend(const std::string& userId, const std::string& field, const std::string& value) {
  append(lineText(clock_, "cloud", {{"user", userId}, {"field", field}, {"value", value}}));
}

void TelemetryLog::mobileEvent(const std::string& name) {
  append(lineText(clock_, "mobile", {{"name", name}}));
}

void TelemetryLog::appEventsStart() { append(lineText(clock_, "appEventsStart", json::object())); }

void TelemetryLog::appEvent(const std::string& name) { append(lineText(clock_, "app", {{"name", name}})); }

void TelemetryLog::appEventNumbered(int event, double value) {
  append(lineText(clock_, "appNumbered", {{"event", event}, {"value", value}}));  // NaN dumps as null
}

}  // namespace rt
