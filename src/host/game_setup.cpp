#include "host/game_setup.h"

#include "runtime/core/world.h"
#include "state/controller.h"

namespace game {

namespace {
// Persistent instances made by the first scene live for the whole run.
template <class T>
void placePersistent(rt::World& w, double depth) {
  auto* inst = w.create<T>(0, 0, depth);
  inst->persistent = true;
}
}  // namespace

void installGame(rt::World& w) {
  w.defineScene({"loaderScene", {[](rt::World& wd) { placePersistent<Controller>(wd, -500); }}});
  w.defineScene({"GameShowcase", {}});
  w.defineScene({"Play", {}});
  w.defineScene({"EnemyHotel", {}});
}

}  // namespace game
