/*
 * Links the fun-sales icon to its deals: taking its place in the row calls scr_setFunSale, and a
 * tap opens the sales window if the icon is visible.
 */
#include "journey/left_row/left_side_icons.h"
#include "runtime/core/world.h"
#include "shop/sales/fun_sales.h"
#include "shop/sales/fun_sales_tem.h"
#include "tower/play/vegas.h"

void FunSalesButton::onTimer(int slot) {
  LeftSideIconsParent::onTimer(slot);
  if (slot == takePlace) refillFunSaleSlots();
}

void FunSalesButton::onTap() {
  if (!visible || !mainScreenStandsStill()) return;
  rt::world().create<funSalesTem>(0, 0, funSalesTem::panelDepth);
}

void FunSalesButton::refillFunSaleSlots() { scr_setFunSale(); }
