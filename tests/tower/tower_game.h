#pragma once
// A play screen set up for one tower test: boots the real game, lets the test shape the
// state holder, then restarts the Play scene so that every object of the play screen is
// built from that state.
#include <functional>
#include <vector>

#include "harness/game_harness.h"
#include "harness/state_names.h"
#include "state/controller.h"
#include "tower/guests/customer.h"
#include "tower/guests/play_controll.h"
#include "tower/play/vegas.h"

class TowerGame {
 public:
  explicit TowerGame(int osKind = rt::osWindows) : g(options(osKind)) { g.bootToPlay(); }
  explicit TowerGame(const GameHarness::Options& o) : g(o) { g.bootToPlay(); }

  // Restarts Play after setup has changed the state; returns the first frame of the scene.
  long start(const std::function<void(Controller&)>& setup = {}) {
    if (setup) setup(Co());
    g.world().restartScene();
    g.step();
    return playStart = g.world().frame();
  }

  // Floors 0..top opened, the tower as tall as they are.
  static void openFloors(Controller& c, int top) {
    c.curFloors[1] = top;
    c.totalFloors[1] = top;
  }

  Vegas& screen() { return *g.world().first<Vegas>(); }
  playControll& flow() { return *g.world().first<playControll>(); }
  std::vector<Customer*> guests() {
    std::vector<Customer*> out;
    g.world().forEach<Customer>([&](Customer& c) { out.push_back(&c); });
    return out;
  }
  Customer* guest(rt::InstanceId id) { return g.world().find<Customer>(id); }
  long framesIn() { return g.world().frame() - playStart; }

  // Steps one frame at a time until done() holds; false when maxFrames ran out first.
  bool stepUntil(const std::function<bool()>& done, int maxFrames) { return g.stepUntil(done, maxFrames); }

  GameHarness g;
  long playStart = 0;

 private:
  static GameHarness::Options options(int osKind) {
    GameHarness::Options o;
    o.osKind = osKind;
    return o;
  }
};
