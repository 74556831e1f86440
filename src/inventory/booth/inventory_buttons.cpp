/*
 * Places each tab button and gives it the picture its idd selects from a small table, then
 * switches the panel's tab on a tap.
 */
#include "inventory/booth/inventory_buttons.h"

#include "presentation/sprite_table.h"
#include "runtime/core/world.h"

namespace {
struct TabLook {
  BoothTab tab;
  double x;
  int picture;
};
constexpr TabLook tabLooks[] = {
    {BoothTab::inventory, 130, spr_inventoryTabButton},
    {BoothTab::skins, 370, spr_skinsTabButton},
};
}  // namespace

void InventoryButtons::onShow() {
  for (const TabLook& t : tabLooks) {
    if (t.tab != idd) continue;
    x = t.x;
    y = rowY;
    sprite_index = t.picture;
  }
}

void InventoryButtons::onTap() {
  boostBoothTem* panel = rt::world().first<boostBoothTem>();
  if (!panel || panel->State != Focus::Wait || panel->CurTab == idd) return;
  // CurTab is written first, so showBoothTab runs with the new tab.
  panel->CurTab = idd;
  panel->showBoothTab();
}
