/*
 * Sizes the view from the device's shape, keeping one design side and deriving the other from the
 * ratio.
 */
#include "presentation/display_fit.h"

#include <algorithm>

#include "runtime/core/world.h"
#include "runtime/draw/view.h"
#include "runtime/services/platform.h"

void scr_Resize(DisplayFit& self, const rt::Platform& platform, rt::View& view) {
  // Phones report their display; desktop builds (and any other system) their window.
  const bool phone = platform.osKind == rt::osIOS || platform.osKind == rt::osAndroid;
  // The floor of 1 keeps the ratio below from dividing by zero.
  self.cur_width = std::max(1, phone ? platform.displayWidth : platform.windowWidth);
  self.cur_height = std::max(1, phone ? platform.displayHeight : platform.windowHeight);
  // Both sides are doubles, so the fraction survives: 1080 by 1920 gives 0.5625 and, at the
  // default height of 1280, a view 720 wide.
  const double ratio = self.cur_width / self.cur_height;
  if (self.cur_width < self.cur_height) {
    view.w = self.min_height * ratio;
    view.h = self.min_height;
  } else {
    view.w = self.min_width;
    view.h = self.min_width / ratio;
  }
  view.x = view.y = 0;
  view.portW = self.cur_width;
  view.portH = self.cur_height;
}

void scr_Resize(DisplayFit& self) { scr_Resize(self, rt::world().platform(), rt::world().view()); }
