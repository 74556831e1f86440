#include "tower/hud/red_update_tick.h"

#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "state/controller.h"
#include "tower/floor_panel/upgrade_tem.h"

void redUpdateTick::onCreate() {
  sprite_index = spr_redUpdateTick;
  image_xscale = image_yscale = 0.875;
  depth = -29;
  // The floor upgrade panel hides the ticks while it is open and shows them when it closes.
  visible = !rt::world().first<UpgradeTem>() && Co().VisibleAds == 1;
}
