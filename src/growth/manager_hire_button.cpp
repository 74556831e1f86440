/*
 * Keeps the button hidden until its timer fires, then picks the hire or upgrade picture from the
 * manager level and shows it.
 */
#include "growth/manager_hire_button.h"

#include "presentation/sprite_table.h"
#include "state/controller.h"

void ManagerHireButton::onCreate() {
  visible = false;
  image_speed = 0;
  arm(refresh, 2);
}

void ManagerHireButton::onTimer(int slot) {
  if (slot == refresh) refreshHireButton();
}

void ManagerHireButton::refreshHireButton() {
  sprite_index = Co().GeneralManagerLv >= 1 ? spr_upgradeManagerButton : spr_hireManagerButton;
  visible = true;
}
