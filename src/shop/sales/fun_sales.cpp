#include "shop/sales/fun_sales.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "shop/payment/gem_price.h"
#include "shop/sales/sale_items.h"
#include "state/controller.h"
#include "tower/common/chance.h"

namespace {
constexpr int lowestDiscount = 33, discounts = 13;  // 33..45 percent

// A saved deal that can be sold as it stands: a known item at a whole charm price, bought or
// not. Anything else would show or charge a price no draw gives.
bool dealIntact(const Controller& c, int slot) {
  const double p = c.FunSaleFinalPrice[slot], bought = c.ItemBought[slot];
  const bool charm = p >= 10 && p < 1e9 && p == std::floor(p) && charmPrice(p) == p;
  return saleItem(c.FunSaleItemID[slot]) && charm && (bought == 0 || bought == 1);
}
}  // namespace

void scr_setFunSale() {
  Controller& c = Co();
  for (int slot = 1; slot <= funSaleSlots; ++slot) {
    if (c.FunSaleSet[slot] != 0 && dealIntact(c, slot)) continue;
    c.ItemBought[slot] = 0;
    c.FunSaleSet[slot] = 1;
    const SaleItem& item = drawSaleItem();
    c.FunSaleItemID[slot] = std::string(item.id);
    c.FunSaleDiscount[slot] = lowestDiscount + std::min(int(tower::uniform(0, discounts)), discounts - 1);
    c.FunSaleFinalPrice[slot] = std::round(item.funSalePrice * (100 - c.FunSaleDiscount[slot]) / 100);
    scr_roundFunSale(slot);
  }
  c.Saving();
}

void scr_roundFunSale(int slot) { Co().FunSaleFinalPrice[slot] = charmPrice(Co().FunSaleFinalPrice[slot]); }
