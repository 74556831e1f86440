/*
 * Keeps one sale in the Controller: three item ids, a discount, a price and the time left.
 * scr_superSaleSet fills these when no usable sale is set, saves them, updates the banners on show
 * and restarts the clock. countSuperSaleSecond runs the time down and, at the end, clears
 * SuperSaleSet so that scr_superSaleSet draws again. The price is worked out once, at the draw,
 * and read from the Controller afterwards.
 */
#include "shop/sales/super_sale.h"

#include <algorithm>
#include <cmath>

#include "attack/battle/enemy_vegas.h"
#include "runtime/core/world.h"
#include "shop/payment/gem_price.h"
#include "shop/sales/sale_items.h"
#include "shop/sales/super_sale_ad.h"
#include "state/controller.h"
#include "tower/common/chance.h"
#include "tower/hud/gold_draw.h"

namespace {
constexpr int saleMins = 29, saleSecs = 59, clockFrames = 60;
constexpr int lowestDiscount = 80, discounts = 6;  // 80..85 percent

// A saved sale that could be sold as it stands: known items at a whole price of at least 1.
bool saleIntact(const Controller& c) {
  // Slots count from 1 here, as in the saved array.
  for (int slot = 1; slot <= 3; ++slot)
    if (!saleItem(c.SuperSaleItemID[slot])) return false;
  const double p = c.TotalPackPrice;
  return p >= 1 && p == std::floor(p);
}
}  // namespace

void scr_superSaleSet() {
  Controller& c = Co();
  if (c.SuperSaleUnlocked != 1) return;
  if (c.SuperSaleSet == 0 || !saleIntact(c)) {  // a damaged save's sale is drawn anew
    c.SuperSaleSet = 1;
    c.SuperSaleMins = saleMins;
    c.SuperSaleSecs = saleSecs;
    double base = 0;
    for (int slot = 1; slot <= 3; ++slot) {
      const SaleItem& item = drawSaleItem();
      c.SuperSaleItemID[slot] = std::string(item.id);
      base += item.superSalePrice;
    }
    // The draw is cut to a whole number, so 3.7 gives 83 percent; the min keeps a draw of exactly
    // 6 from giving 86.
    c.TotalDiscount = lowestDiscount + std::min(int(tower::uniform(0, discounts)), discounts - 1);
    c.TotalPackPrice = superSalePrice(base, c.TotalDiscount);
    c.Saving();
    // Comes after the new ids and price are stored, because the banners read them back from the
    // Controller.
    rt::world().forEach<SuperSaleAd>([](SuperSaleAd& b) { b.takeNewSale(); });
  }
  rt::World& w = rt::world();
  if (GoldDraw* gd = w.first<GoldDraw>()) gd->tickSuperSaleIn(clockFrames);
  if (EnemyVegas* battle = w.first<EnemyVegas>()) battle->tickBattleSuperSaleIn(clockFrames);
}

double superSalePrice(double base, double percentOff) {
  // Bases of 500, 1000 and 2000 at 80 percent off give 700 before charmPrice.
  return charmPrice(std::round(base * (100 - percentOff) / 100));
}

std::array<std::string, 3> superSaleItems() {
  const Controller& c = Co();
  return {c.SuperSaleItemID[1], c.SuperSaleItemID[2], c.SuperSaleItemID[3]};
}

// From 29:59 the 1800th call ends the sale, since a minute is taken off only when the seconds pass
// below 0.
void countSuperSaleSecond() {
  Controller& c = Co();
  c.SuperSaleSecs -= 1;
  if (c.SuperSaleSecs >= 0) return;
  c.SuperSaleSecs = 59;
  c.SuperSaleMins -= 1;
  if (c.SuperSaleMins >= 0) return;
  // Cleared first, or scr_superSaleSet would keep the old sale if it is intact.
  c.SuperSaleSet = 0;
  scr_superSaleSet();
}
