#pragma once
// The serve-speed tutorial, shown over the floor panel when a floor's serve speed first
// opens: it pays for trying the upgrade and points at the serve-speed button.
#include "runtime/core/instance.h"

// Stand-in: the journey work adds the two pages with their text and fade; until then the
// box ends two frames after it starts, with the grant and the pointers.
class DurationTutorialBox : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;

  enum Timer { finish = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({finish});
  static constexpr double grant = 15000, arrowDepth = -33;
};
