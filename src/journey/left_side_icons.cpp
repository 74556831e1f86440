#include "journey/left_side_icons.h"

#include "runtime/core/world.h"
#include "tower/play/vegas.h"

void LeftSideIconsParent::onCreate() {
  visible = false;
  depth = -29;
  arm(takePlace, 2);
}

void LeftSideIconsParent::onTimer(int slot) {
  if (slot != takePlace) return;
  LeftSideID = rt::world().count<LeftSideIconsParent>();
  x = 70 + 115 * (LeftSideID - 1);
  y = 1080;
  visible = true;
}

void LeftSideIconsParent::onDestroy() {
  rt::world().forEach<LeftSideIconsParent>([](LeftSideIconsParent& i) { i.destroy(); });
  if (Vegas* v = rt::world().first<Vegas>()) v->arm(Vegas::popNextLeftSideIcon, 3);
}
