/*
 * Shows a picture box that holds the upgrades panel Busy, then has the panel regain focus after a
 * delay.
 */
#include "journey/tutorials/electric_upgrades_tutorial.h"

void ElectricUpgradesTutorial::onCreate() {
  TutorialParent::onCreate();
  startBox(place);
}

void ElectricUpgradesTutorial::takeFocus() {
  if (ElectricUpgradesTem* p = panel()) p->State = Focus::Busy;
}

void ElectricUpgradesTutorial::handOff() {
  if (ElectricUpgradesTem* p = panel()) p->regainFocusIn(handBackFrames);
}
