// A kind's timers are armed by the kind alone. Built as it is, the kind arms its own slot;
// CMakeLists.txt compiles the fault on its own and expects the access error.
#include "runtime/core/instance.h"

namespace {

class Lamp : public rt::Instance {
 public:
  enum Timer { blink = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({blink});
  void blinkSoon() { arm(blink, 2); }
};

[[maybe_unused]] void askTheLamp(Lamp& lamp) {
#if defined(ARMED_FROM_OUTSIDE)
  lamp.arm(Lamp::blink, 2);
#elif defined(DISARMED_FROM_OUTSIDE)
  lamp.disarm(Lamp::blink);
#else
  lamp.blinkSoon();
#endif
}

}  // namespace
