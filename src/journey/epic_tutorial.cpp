/*
 * Runs from start to finish inside onCreate: it sets the tutorial flag and starts the walk before
 * saving, then destroys itself.
 */
#include "journey/epic_tutorial.h"

#include "presentation/focus_panel.h"
#include "state/controller.h"
#include "state/telemetry.h"
#include "tower/floor_panel/upgrade_button.h"

void EpicTutorial::onCreate() {
  scr_fireStoreSend("EpicUpgradesTutorialDONE", "");
  setMainScreenState(Focus::Wait);
  Controller& c = Co();
  c.TheEpicUpgradeTutorial = 1;
  startGemUpgradeWalk();
  c.Saving();
  destroy();
}
