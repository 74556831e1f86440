#include "shop/mini_boosts/mini_boost_parent.h"

#include "growth/renovation/prestige_button.h"
#include "runtime/core/world.h"
#include "state/controller.h"

namespace {
bool renovationButtonShows() {
  const PrestigeButton* b = rt::world().first<PrestigeButton>();
  return b && b->visible;
}
}  // namespace

void miniBoostParent::onCreate() {
  visible = false;
  idd = 0;
  depth = iconDepth;
  arm(takeSlot, placeFrames);
}

// The slot after the icons already placed: two icons made in the same frame still get
// slots of their own.
void miniBoostParent::onTimer(int slot) {
  if (slot != takeSlot) return;
  int placed = 0;
  rt::world().forEach<miniBoostParent>([&](const miniBoostParent& icon) { placed += icon.idd > 0; });
  idd = placed + 1;
  placeInBoostStack();
  visible = true;
}

void miniBoostParent::placeInBoostStack() {
  if (idd < 1 || idd > slots) return;
  x = slotX;
  y = firstSlotY + slotGap * (idd - 1) + (renovationButtonShows() ? belowRenovation : 0) + Co().TheNotchY;
}

// The icons above the one that goes move down a slot each; those below stay.
void miniBoostParent::onDestroy() {
  if (idd < 1) return;
  const int gone = idd;
  rt::world().forEach<miniBoostParent>([&](miniBoostParent& icon) {
    if (icon.idd <= gone) return;
    icon.idd -= 1;
    icon.placeInBoostStack();
  });
}
