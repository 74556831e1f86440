#pragma once
// The frame-timer slots of a kind and of its bases, checked while compiling. Every kind
// with timers lists its own slots on top of its base's:
//   enum Timer { place = 0, flash = 1 };
//   static constexpr rt::TimerSlots timers = Base::timers.with({place, flash});
// A slot outside 0..timerSlots-1, or one that a base or the list itself already holds,
// stops the build at that line.
#include <initializer_list>

namespace rt {

constexpr int timerSlots = 12;

// Not constexpr: reaching it while a slot list is checked is the compile error.
inline void timerSlotOutOfRangeOrTaken() {}

class TimerSlots {
 public:
  consteval TimerSlots with(std::initializer_list<int> own) const {
    TimerSlots s = *this;
    for (int slot : own) {
      if (slot < 0 || slot >= timerSlots || (s.bits_ >> slot & 1u) != 0) timerSlotOutOfRangeOrTaken();
      s.bits_ |= 1u << slot;
    }
    return s;
  }

 private:
  unsigned bits_ = 0;
};

}  // namespace rt
