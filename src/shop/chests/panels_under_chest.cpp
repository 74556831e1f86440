/*
 * Writes one focus state into each open upgrade, prestige and multiplier panel, and reports
 * whether there was one to write to.
 */
#include "shop/chests/panels_under_chest.h"

#include "growth/renovation/prestige_tem.h"
#include "runtime/core/world.h"
#include "shop/ad_multiplier/three_times_tem.h"
#include "tower/floor_panel/upgrade_tem.h"

bool setPanelsUnderChestState(Focus state) {
  rt::World& w = rt::world();
  bool held = false;
  auto set = [&](auto& panel) {
    panel.State = state;
    held = true;
  };
  w.forEach<UpgradeTem>(set);
  w.forEach<PrestigeTem>(set);
  w.forEach<threeTimesTem>(set);
  return held;
}
