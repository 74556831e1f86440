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
