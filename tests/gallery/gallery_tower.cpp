// The gallery's play screen extras: the golden bird on its flight past the tower, and the
// guest and serve mini boosters stacked at the left.
#include "gallery/gallery_steps.h"
#include "harness/timer_test_access.h"
#include "shop/mini_boosts/mini_boosts_controll.h"
#include "tower/guests/gold_bird.h"

namespace {

using namespace gallery;

void goldenBird(GalleryGame& g) {
  g.start(threeFloors);
  g.stepUntil([&] { return g.first<GoldBird>() != nullptr; }, 600, "the golden bird");
  g.step(90);
}

// No chest queues these two today; the queue is filled as a chest's end would fill it.
void guestAndServeBoosters(GalleryGame& g) {
  g.start(threeFloors);
  miniBoostsControll& m = g.need<miniBoostsControll>("the timer object");
  m.SpawnCustomers = 1;
  m.SpawnServeSpeed = 0.5;
  rt::TimerTestAccess::arm(m, miniBoostsControll::applyMiniBoostQueue, 1);
  g.step(70);
}

const GalleryScreen screens[] = {
    {"tower_golden_bird", goldenBird},
    {"mini_timers_guests_and_serve", guestAndServeBoosters},
};

}  // namespace

GalleryShelf towerScreens() { return {std::begin(screens), std::end(screens)}; }
