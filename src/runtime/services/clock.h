#pragma once
// The device clock. A DateTimeValue is one real: seconds since 1970-01-01 00:00:00 UTC,
// so it compares and saves as a number, and a change of the device's time zone or summer
// time moves no stamp.

namespace rt {

using DateTimeValue = double;

class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual DateTimeValue now() const = 0;
  // Seconds the device's wall clock is ahead of UTC now; only old saves, which stamped
  // the wall clock, need it.
  virtual double zoneOffset() const = 0;
};

class SystemClock : public DeviceClock {
 public:
  DateTimeValue now() const override;
  double zoneOffset() const override;
};

// For runs that must repeat: starts at a given UTC second and moves on one second for every
// framesPerSecond frames the host has run; its zone is UTC.
class FrameClock : public DeviceClock {
 public:
  static constexpr long long framesPerSecond = 60;
  explicit FrameClock(DateTimeValue start) : start_(start) {}
  DateTimeValue now() const override { return start_ + static_cast<double>(frames_ / framesPerSecond); }
  double zoneOffset() const override { return 0; }
  void frameDone() { ++frames_; }

 private:
  DateTimeValue start_;
  long long frames_ = 0;
};

// For tests: starts at a fixed date and moves only when told; its zone is UTC until set.
class FakeClock : public DeviceClock {
 public:
  explicit FakeClock(DateTimeValue start);
  DateTimeValue now() const override { return now_; }
  double zoneOffset() const override { return zone_; }
  void advance(double seconds) { now_ += seconds; }
  void set(DateTimeValue t) { now_ = t; }
  void setZoneOffset(double seconds) { zone_ = seconds; }

 private:
  DateTimeValue now_;
  double zone_ = 0;
};

}  // namespace rt
