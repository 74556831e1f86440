#pragma once
// The offline-earnings panel, opened at a start of Play after an absence.
#include "runtime/core/instance.h"

// Stand-in: the tower work completes it with the report, the collect and the hand-out.
class IdleManager : public rt::Instance {
 public:
  static constexpr int beginIdleReport = 1;  // frame-timer slot: starts the report
  double DisableGlobalTimers = 0;
  double TotalSecsGone = 0;
};
