/*
 * Marks the upgrades panel Busy at creation, then arms that panel's own regainFocus timer and
 * destroys itself; if no panel is found, both steps are skipped.
 */
#include "journey/electric_upgrades_tutorial.h"

#include "attack/electric/electric_upgrades_tem.h"
#include "presentation/focus_panel.h"

void ElectricUpgradesTutorial::onCreate() {
  if (ElectricUpgradesTem* panel = electricUpgradesPanel()) panel->State = Focus::Busy;
  arm(finish, finishFrames);
}

void ElectricUpgradesTutorial::onTimer(int slot) {
  if (slot != finish) return;
  if (ElectricUpgradesTem* panel = electricUpgradesPanel())
    panel->arm(FocusPanel::regainFocus, handBackFrames);
  destroy();
}
