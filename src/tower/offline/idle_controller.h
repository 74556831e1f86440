#pragma once
// The away detector of the play screen, created one frame after its start: it compares the
// device clock with the last-visit stamp and, after an absence, hands the seconds to the
// state holder and restarts the scene, whose start opens the offline report.
#include "runtime/core/instance.h"

class IdleController : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw&) override {}

  enum Timer { poll = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({poll});
  static constexpr double awayAtStart = 30;        // seconds that count as an absence at creation
  static constexpr double awayBetweenPolls = 120;  // ... and between two polls
  static constexpr int firstPollFrames = 20, pollFrames = 180;

 private:
  // Whole seconds since the stamp; 0 when the clock went back or either value is broken.
  double secondsAway() const;
  // The stamp moves to the clock only forward.
  void keepLatestVisit();
  void handOffAbsence(double seconds);
};
