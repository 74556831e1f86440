/*
 * Holds the floor panel Busy through two text pages, then frees it, grants money and points an
 * arrow at each soloUpgradeTems2 button.
 */
#include "journey/tutorials/duration_tutorial_box.h"

#include <string>

#include "presentation/pointer_arrows.h"
#include "state/controller.h"
#include "state/telemetry.h"
#include "tower/floor_panel/solo_upgrade_tems2.h"

void DurationTutorialBox::onCreate() {
  TutorialParent::onCreate();
  depth = boxDepth;
  scr_walkPath("Tutorial 7 (Duration Tut)");
  scr_fireStoreSend("EpicUpgradesTutorialDONE", "");
  // Taken from the unlock requirement itself, cut to a whole number, so the text follows a change
  // of that requirement.
  const int level = int(Co().DurationLvUnlockReq);
  startTextBox("Good Job! You just reached Level " + std::to_string(level) + " ", page2);
}

void DurationTutorialBox::takeFocus() {
  if (UpgradeTem* p = panel()) p->State = Focus::Busy;
}

void DurationTutorialBox::handOff() {
  // With no panel the focus step is skipped, but the grant and the save still happen.
  if (UpgradeTem* p = panel()) p->State = Focus::Wait;
  Controller& c = Co();
  c.scr_addMoney(grant, 0);
  rt::world().forEach<soloUpgradeTems2>([](soloUpgradeTems2& b) { pointTutorialArrowAt(b, 0, arrowDepth); });
  c.Saving();  // the box does not come again, so its grant must not be lost
}
