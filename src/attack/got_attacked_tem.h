#pragma once
// The raids-while-away panel, opened over a free main screen.
#include "runtime/core/instance.h"

// Stand-in: the attack work adds the raid rows and their outcomes; until then the panel
// goes at once and frees the main screen as the real one does when it is gone.
class GotAttackedTem : public rt::Instance {
 public:
  enum Timer { slideOut = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({slideOut});
  void onCreate() override;
  void onTimer(int slot) override;
  double GotAttacked_TotalAttackers = 1;
};
