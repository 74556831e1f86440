#pragma once
// The manager card of the shop's managers tab: what the next manager purchase adds, with a
// flash and shines around it; a tap opens the manager's panel.
#include "runtime/core/instance.h"

class managerCard : public rt::Instance {
 public:
  static constexpr double homeX = 195, homeY = 527, homeDepth = -32;
  enum Timer { show = 0, flash = 1, shine = 2 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({show, flash, shine});

  void onCreate() override;
  void onTimer(int slot) override;
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  int idd = 1;  // its place on the tab, written by the shop
};
