#pragma once
// The cards of the shop's chests tab: four chests sold for gems, the free treasure chest
// and, while the gold credit card is unlocked and not owned, its banner on top, which puts
// the other cards 100 points lower. They scroll as one list.
#include "inventory/chests/chest_kind.h"
#include "shop/window/shop_move.h"

inline constexpr double shopChestCardDepth = -32;

// A chests-tab card at its start (x, y), shifted under the gold-card banner while that is
// shown, with its scroll range.
void placeChestTabCard(ShopMove& card, double x, double y);

// The gem price of a chest sold in the shop; the gold credit card halves it.
double chestGemPrice(ChestKind kind);

// A chest sold for gems: its price, and a tap opens the chest offer panel with the gold
// the chest holds.
class chestBuyButton : public ShopMove {
 public:
  void onDraw(rt::Draw& d) override;
  void onTapRelease() override;
  int idd = 1;  // the slot 1..4, written by the shop at once
  double price = 0;
  double myPrice = 0, myPriceMonada = 0;  // the gold the chest holds, handed to the panel

  void priceShopChest();

 private:
  void onShow() override;
};

// The gold credit card's banner over the chests; a tap opens the card's offer.
class GoldCard_ChestAD : public ShopMove {
 public:
  void onTapRelease() override;

 private:
  void onShow() override;
};
