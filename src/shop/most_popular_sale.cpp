/*
 * Decides which sales cards are built and where a card rests in the column. When a card is shown,
 * its height comes from the number of built cards down to it, and its upper scroll limit from a
 * run that all cards share. Both read the offer flags in the controller, so they follow the state
 * at the moment of showing.
 */
#include "shop/most_popular_sale.h"

#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "shop/window/shop_tem.h"
#include "state/controller.h"

namespace {

// The slots from the top, without gaps for the cards not built.
constexpr SalesCardId slotOrder[] = {SalesCardId::goldCreditCard, SalesCardId::infernoOffer,
                                     SalesCardId::multiplierPack, SalesCardId::timeTravelPack,
                                     SalesCardId::gigaPack,       SalesCardId::megaPack};
constexpr double firstY = 177, slotStep = 345, restX = 360;
constexpr double columnRun = 310, megaRun = 345;
constexpr double megaPackSpend = 20;

// Counts the built cards down to and including this one, so the top card has slot 1 and rests at
// 177 + 345 = 522.
int slotOf(SalesCardId card) {
  int slot = 0;
  for (SalesCardId c : slotOrder) {
    if (salesCardBuilt(c)) ++slot;
    if (c == card) break;
  }
  return slot;
}

// How far the column scrolls: the same for every card, so they move as one.
double columnScroll() {
  const Controller& c = Co();
  const shopTem* shop = rt::world().first<shopTem>();
  double run = columnRun;
  if (c.InfernoOfferOn == 1) run += columnRun;
  if (c.GoldCreditCardUnlocked == 1) run += columnRun;
  if (shop && shop->MegaPackCreated) run += megaRun;
  return run;
}

}  // namespace

bool salesCardBuilt(SalesCardId card) {
  const Controller& c = Co();
  switch (card) {
    case SalesCardId::infernoOffer: return c.InfernoOfferOn == 1;
    case SalesCardId::goldCreditCard: return c.GoldCreditCardUnlocked == 1;
    case SalesCardId::megaPack: return c.TotalEURSpend >= megaPackSpend;
    default: return true;
  }
}

void MostPopularSale::onShow() {
  sprite_index = spr_salesCard;
  // Card ids start at 1 and picture frames at 0.
  image_index = int(idd) - 1;
  image_speed = 0;
  x = restX;
  y = firstY + slotStep * slotOf(idd);
  ylimit = y;
  ylimitS = y - columnScroll();
}
