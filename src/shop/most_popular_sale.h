#pragma once
// The cards of the shop's sales tab: one pack offer each, in a column that scrolls as one.
#include "shop/window/shop_move.h"

enum class SalesCardId : int {
  infernoOffer = 1,
  multiplierPack = 2,
  timeTravelPack = 3,
  goldCreditCard = 4,
  gigaPack = 5,
  megaPack = 6
};

// The order the tab creates its cards in; a card is built only while its offer is on.
inline constexpr SalesCardId salesBuildOrder[] = {SalesCardId::megaPack,       SalesCardId::gigaPack,
                                                  SalesCardId::goldCreditCard, SalesCardId::timeTravelPack,
                                                  SalesCardId::multiplierPack, SalesCardId::infernoOffer};
bool salesCardBuilt(SalesCardId card);

// Stand-in: the sales work adds its buy button, its shine and the next-purchase tag; the
// card already takes its slot in the column and scrolls with the others.
class MostPopularSale : public ShopMove {
 public:
  static constexpr double cardDepth = -31;
  SalesCardId idd = SalesCardId::multiplierPack;  // written by the shop at once

 private:
  void onShow() override;
};
