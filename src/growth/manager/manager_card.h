#pragma once
// The manager card of the shop's managers tab: what the next manager purchase adds, with a
// flash and shines around it; a tap opens the manager's panel.
#include "presentation/shown_later.h"

class managerCard : public ShownLater {
 public:
  static constexpr double homeX = 195, homeY = 527, homeDepth = -32;
  enum Timer { flash = 1, shine = 2 };
  static constexpr rt::TimerSlots timers = ShownLater::timers.with({flash, shine});

  void onCreate() override;
  void onTimer(int slot) override;
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  int idd = 1;  // its place on the tab, written by the shop
};
