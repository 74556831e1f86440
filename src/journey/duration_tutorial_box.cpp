/*
 * Marks the floor panel Busy for two frames, then frees it, adds the money, puts an arrow on each
 * serve-speed button, saves and destroys itself.
 */
#include "journey/duration_tutorial_box.h"

#include "presentation/focus_panel.h"
#include "presentation/pointer_arrows.h"
#include "runtime/core/world.h"
#include "state/controller.h"
#include "state/telemetry.h"
#include "tower/floor_panel/solo_upgrade_tems2.h"
#include "tower/floor_panel/upgrade_tem.h"

void DurationTutorialBox::onCreate() {
  // Without a floor panel the tutorial still runs and pays; only the holding and freeing are
  // skipped.
  if (UpgradeTem* panel = floorPanel()) panel->State = Focus::Busy;
  scr_walkPath("Tutorial 7 (Duration Tut)");
  scr_fireStoreSend("EpicUpgradesTutorialDONE", "");
  arm(finish, 2);
}

void DurationTutorialBox::onTimer(int slot) {
  if (slot != finish) return;
  rt::World& w = rt::world();
  if (UpgradeTem* panel = floorPanel()) panel->State = Focus::Wait;
  Controller& c = Co();
  c.scr_addMoney(grant, 0);
  w.forEach<soloUpgradeTems2>([&w](soloUpgradeTems2& b) {
    auto* arrow = w.create<TutorialSArrow>(b.x, b.y, arrowDepth);
    arrow->depth = arrowDepth;
    arrow->specialID = b.id;
    // Arrow and button each store the other's id.
    b.ArrowID = arrow->id;
  });
  c.Saving();  // the box does not come again, so its grant must not be lost
  destroy();
}
