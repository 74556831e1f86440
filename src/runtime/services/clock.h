#pragma once
// The device clock. A DateTimeValue is one real: whole seconds since 1970-01-01 00:00:00
// of the device's local (naive) time, so it compares and saves as a number.

namespace rt {

using DateTimeValue = double;

class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual DateTimeValue now() const = 0;
};

class SystemClock : public DeviceClock {
 public:
  DateTimeValue now() const override;
};

// For tests: starts at a fixed date and moves only when told.
class FakeClock : public DeviceClock {
 public:
  explicit FakeClock(DateTimeValue start);
  DateTimeValue now() const override { return now_; }
  void advance(double seconds) { now_ += seconds; }
  void set(DateTimeValue t) { now_ = t; }

 private:
  DateTimeValue now_;
};

}  // namespace rt
