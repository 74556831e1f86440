/*
 * Separates the code that reports something from the place the report goes: callers speak to a
 * TelemetrySink, and the object behind it decides what becomes of each call. No method returns a
 * result, so a caller can't learn whether a report arrived. RecordingTelemetry keeps the calls in
 * memory in the order they were made, so a test can compare both their content and their sequence.
 */
#pragma once
// Fire-and-forget telemetry sinks: web analytics, cloud documents, mobile and app events.
#include <string>
#include <vector>

namespace rt {

class TelemetrySink {
 public:
  // Virtual, so that deleting a sink through a TelemetrySink pointer also runs the derived
  // destructor.
  virtual ~TelemetrySink() = default;
  virtual void analyticsStart(const std::string& propertyId, const std::string& appName,
                              const std::string& version, const std::string& appId) = 0;
  virtual void analyticsEvent(const std::string& category, const std::string& action) = 0;
  virtual void cloudStart() = 0;
  virtual void cloudSend(const std::string& userId, const std::string& field, const std::string& value) = 0;
  virtual void mobileEvent(const std::string& name) = 0;
  virtual void appEventsStart() = 0;
  virtual void appEvent(const std::string& name) = 0;
  virtual void appEventNumbered(int event, double value) = 0;
};

// For tests: every call as one line "kind|arg|arg".
class RecordingTelemetry : public TelemetrySink {
 public:
  std::vector<std::string> calls;
  void analyticsStart(const std::string& p, const std::string& n, const std::string& v,
                      const std::string& a) override {
    calls.push_back("analyticsStart|" + p + "|" + n + "|" + v + "|" + a);
  }
  void analyticsEvent(const std::string& c, const std::string& a) override {
    // The kind is the shorter "analytics", not the method's name; expected lines in tests must use
    // it.
    calls.push_back("analytics|" + c + "|" + a);
  }
  void cloudStart() override { calls.push_back("cloudStart"); }
  void cloudSend(const std::string& u, const std::string& f, const std::string& v) override {
    calls.push_back("cloud|" + u + "|" + f + "|" + v);
  }
  void mobileEvent(const std::string& n) override { calls.push_back("mobile|" + n); }
  void appEventsStart() override { calls.push_back("appEventsStart"); }
  void appEvent(const std::string& n) override { calls.push_back("app|" + n); }
  void appEventNumbered(int e, double v) override {
    // std::to_string writes a double with six decimals: event 3 with value 1.5 becomes
    // "appNumbered|3|1.500000".
    calls.push_back("appNumbered|" + std::to_string(e) + "|" + std::to_string(v));
  }
};

}  // namespace rt
