/*
 * Offers the manager panel from the IdleManager report. The button stays hidden and ignores taps
 * until its timer, two frames after creation, picks the art by manager level.
 */
#include "growth/manager/manager_hire_button.h"

#include "growth/manager/manager_tem.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "state/manager_ladder.h"
#include "tower/offline/idle_manager.h"

void ManagerHireButton::onCreate() {
  visible = false;
  image_speed = 0;
  arm(refresh, 2);
}

void ManagerHireButton::onTimer(int slot) {
  if (slot == refresh) refreshHireButton();
}

void ManagerHireButton::refreshHireButton() {
  sprite_index = managerLevel() >= 1 ? spr_upgradeManagerButton : spr_hireManagerButton;
  visible = true;
}

void ManagerHireButton::onTap() {
  rt::World& w = rt::world();
  IdleManager* report = w.first<IdleManager>();
  if (!visible || !report || report->State != Focus::Wait) return;
  // Busy makes further taps fail the Wait test above for as long as the report keeps that state.
  report->State = Focus::Busy;
  w.create<ManagerTem>(ManagerTem::homeX, ManagerTem::homeY, ManagerTem::homeDepth);
}
