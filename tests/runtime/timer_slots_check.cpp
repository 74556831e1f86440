// Frame-timer slots that collide stop the build. Built as it is, the child's slots fit
// beside its base's; CMakeLists.txt compiles each fault on its own and expects the slot
// check's error.
#include "runtime/core/instance.h"

namespace {

class SampleBase : public rt::Instance {
 public:
  enum Timer { step = 0, regrow = 11 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({step, regrow});
};

class SampleChild : public SampleBase {
 public:
#if defined(SLOT_OF_THE_BASE)
  enum Timer{glow = 3, flash = 11};
#elif defined(SLOT_PAST_THE_LAST)
  enum Timer{glow = 3, flash = 12};
#elif defined(SLOT_TWICE)
  enum Timer{glow = 3, flash = 3};
#else
  enum Timer { glow = 3, flash = 4 };
#endif
  static constexpr rt::TimerSlots timers = SampleBase::timers.with({glow, flash});
};

}  // namespace
