#pragma once
// The cards of the shop's chests tab: four chests sold for gems, the free treasure chest
// and, while the gold credit card is unlocked and not owned, its banner on top, which puts
// the other cards 100 points lower. They scroll as one list.
#include "shop/window/shop_move.h"

inline constexpr double shopChestCardDepth = -32;

// A chests-tab card at its start (x, y), shifted under the gold-card banner while that is
// shown, with its scroll range.
void placeChestTabCard(ShopMove& card, double x, double y);

// Stand-in: the chest work adds its price, its discount badge and the offer panel a tap
// opens; the card already takes its place and scrolls with the others.
class chestBuyButton : public ShopMove {
 public:
  void onDraw(rt::Draw& d) override;
  int idd = 1;  // the slot 1..4, written by the shop at once

 private:
  void onShow() override;
};

// Stand-in: the gold-card work adds the offer a tap opens; the banner already takes its
// place and scrolls with the others.
class GoldCard_ChestAD : public ShopMove {
 private:
  void onShow() override;
};
