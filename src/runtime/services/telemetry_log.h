#pragma once
// Desktop telemetry: every call becomes one JSON line appended to a log file.
#include <cstdio>
#include <string>

#include "runtime/services/clock.h"
#include "runtime/services/telemetry.h"

namespace rt {

// Fire and forget: a line is one buffered write; a file that cannot be opened or written
// turns the log off rather than trouble the game. Past maxBytes the log moves to
// PATH.old and starts again. Lines carry the clock's time when a clock is given.
class TelemetryLog : public TelemetrySink {
 public:
  explicit TelemetryLog(std::string path, const DeviceClock* clock = nullptr, long maxBytes = 4L << 20);
  ~TelemetryLog() override;
  TelemetryLog(const TelemetryLog&) = delete;
  TelemetryLog& operator=(const TelemetryLog&) = delete;

  void analyticsStart(const std::string& propertyId, const std::string& appName, const std::string& version,
                      const std::string& appId) override;
  void analyticsEvent(const std::string& category, const std::string& action) override;
  void cloudStart() override;
  void cloudSend(const std::string& userId, const std::string& field, const std::string& value) override;
  void mobileEvent(const std::string& name) override;
  void appEventsStart() override;
  void appEvent(const std::string& name) override;
  void appEventNumbered(int event, double value) override;

 private:
  void append(const std::string& line);

  std::string path_;
  const DeviceClock* clock_;
  long maxBytes_;
  std::FILE* file_ = nullptr;
  long written_ = 0;
  bool broken_ = false;
};

}  // namespace rt
