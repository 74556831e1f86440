/*
 * Lends the world a software canvas for one step, with the port size read before that step.
 */
#include "host/last_frame_shot.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/world.h"
#include "runtime/sdl/screenshot.h"

namespace host {

namespace {
int portSide(double v, double fallback) {
  // A NaN, infinite or sub-pixel side takes the fallback before rounding; 5000 is cut to 4096.
  if (!std::isfinite(v) || v < 1) v = fallback;
  return int(std::clamp(std::lround(v), 1L, 4096L));
}
}  // namespace

bool stepIntoScreenshot(rt::World& world, const std::string& path) {
  const rt::View& v = world.view();
  rt::ScreenshotTarget shot(portSide(v.portW, rt::designWidth), portSide(v.portH, rt::designHeight));
  rt::Canvas& before = world.draw().canvas();
  world.setCanvas(shot.canvas());
  world.step();
  // The borrowed canvas dies with shot, so the world must let go of it first.
  world.setCanvas(before);
  return shot.ok() && shot.savePng(path);
}

}  // namespace host
