#pragma once
// The bottom-bar icons: each grows from nothing to 1.6 times its size and shrinks back to
// normal after its own delay, when the play screen starts and when the offline earnings
// are collected.
#include "runtime/core/instance.h"

namespace rt {
class Draw;
}

enum class BottomIcon { booth, marketing, renovation, achievements };

class BottomIcons : public rt::Instance {
 public:
  static constexpr double iconY = 1210, iconDepth = -28;
  enum Slot { popStep = 11 };  // its frame timer; child kinds use the other slots
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({popStep});
  enum PopPhase { grow = 1, shrink = 2, done = 3 };

  void onTimer(int slot) override;  // children pass slots they do not use on
  void onDraw(rt::Draw& d) override { drawBottomIcon(d); }
  void replayIconPopIn();  // scale 0 and pop again after the icon's delay

  int Phase = grow;
  int Timer = 15;  // frames before the pop

 protected:
  void initIconPopIn(BottomIcon which);  // first in each icon's creation
  void drawBottomIcon(rt::Draw& d);

 private:
  void stepIconPopIn();
};

// Where an icon stands and how long it waits before it pops.
struct BottomIconPlace {
  double x;
  int Timer;
};
BottomIconPlace bottomIconPlace(BottomIcon which);
