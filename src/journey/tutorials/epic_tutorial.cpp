#include "journey/tutorials/epic_tutorial.h"

#include "presentation/focus_panel.h"
#include "state/controller.h"
#include "state/telemetry.h"
#include "tower/floor_panel/upgrade_button.h"

void EpicTutorial::onCreate() {
  TutorialParent::onCreate();
  depth = boxDepth;
  scr_fireStoreSend("EpicUpgradesTutorialDONE", "");
  startTextBox(page1, page2);
}

void EpicTutorial::takeFocus() { setMainScreenState(Focus::Busy); }

// The screen is freed and at once taken again by the walk on floor 1's button.
void EpicTutorial::handOff() {
  setMainScreenState(Focus::Wait);
  Controller& c = Co();
  c.TheEpicUpgradeTutorial = 1;
  startGemUpgradeWalk();
  c.Saving();
}
