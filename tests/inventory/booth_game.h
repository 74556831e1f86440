#pragma once
// A play screen for the booster tests: timers set on the state holder before the scene
// starts, the kiosk that counts them, and what it draws.
#include <initializer_list>

#include "inventory/booster_timers.h"
#include "inventory/boosting_booth.h"
#include "tower/tower_game.h"

// A kind's timer as the holder keeps it.
struct Timer {
  int kind;
  BoosterTime left;
};

// Sets the timers given running and every other kind stopped.
template <class Timers>
void runOnly(Controller& c, const Timers& timers) {
  for (int k = 1; k <= boosterKinds; ++k)
    c.BoostBadgeOn[k] = c.BoostDays[k] = c.BoostHours[k] = c.BoostMins[k] = c.BoostSecs[k] = 0;
  for (const Timer& t : timers) {
    c.BoostBadgeOn[t.kind] = 1;
    c.BoostDays[t.kind] = t.left.days;
    c.BoostHours[t.kind] = t.left.hours;
    c.BoostMins[t.kind] = t.left.mins;
    c.BoostSecs[t.kind] = t.left.secs;
  }
}
inline void runOnly(Controller& c, std::initializer_list<Timer> timers) { runOnly<>(c, timers); }

inline bool sameTime(const BoosterTime& a, const BoosterTime& b) {
  return a.days == b.days && a.hours == b.hours && a.mins == b.mins && a.secs == b.secs;
}

class BoothGame {
 public:
  BoothGame() { t.start(); }
  explicit BoothGame(std::initializer_list<Timer> timers) {
    t.start([&](Controller& c) { runOnly(c, timers); });
  }

  boostingBooth& kiosk() { return *t.g.world().first<boostingBooth>(); }
  // A card's minutes added, as activation does: the kiosk recomputes at once.
  void activate(int kind, double minutes) {
    addBoosterMinutes(kind, minutes);
    kiosk().recomputeBoosters();
  }
  bool drewSprite(int spr) const {
    for (const auto& s : t.g.canvas().sprites)
      if (s.spr == spr) return true;
    return false;
  }

  TowerGame t;
};
