/*
 * Sets up a hidden bird, then two frames later picks a side and a height at random, shows it and
 * sends it along a wave; reaching the path's end destroys it.
 */
#include "tower/gold_bird.h"

#include "presentation/sprite_table.h"
#include "runtime/core/motion.h"
#include "tower/chance.h"

namespace {

constexpr double birdSize = 0.65, birdSpeed = 1.8;

// A gentle wave across the whole sky, from the start side to the other.
const rt::MotionPath& birdPath(bool toRight) {
  // Points are offsets from the start: -100 plus 920 ends at 820, where leftward flights begin.
  static const rt::MotionPath right{{{0, 0}, {230, -30}, {460, 10}, {690, -25}, {920, 0}}};
  static const rt::MotionPath left{{{0, 0}, {-230, -30}, {-460, 10}, {-690, -25}, {-920, 0}}};
  return toRight ? right : left;
}

}  // namespace

void GoldBird::onCreate() {
  sprite_index = spr_goldBird;
  image_xscale = image_yscale = birdSize;
  visible = false;
  arm(launch, 2);
}

void GoldBird::onTimer(int slot) {
  if (slot != launch) return;
  const bool toRight = tower::roundedRandom(1) == 0;
  y = tower::uniform(300, 400);
  x = toRight ? -100 : 820;
  if (toRight) image_xscale = -birdSize;
  startPath(birdPath(toRight), birdSpeed, true);
  visible = true;
}
