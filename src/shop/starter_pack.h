#pragma once
// The starter-pack offer panel, revealed once by the play screen's hand-back.
#include "runtime/core/instance.h"

// Stand-in: the offers work adds the pack and its purchase; until then the panel slides out
// at once and gives focus back as the real one does when it has gone.
class StarterPack : public rt::Instance {
 public:
  enum Timer { slideOut = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({slideOut});
  void onCreate() override;
  void onTimer(int slot) override;
};
