#pragma once
// What the cards of the booth panel's rows share: their place in the row, the button that
// stands under a card, and the booster pictures they draw.
#include "inventory/booth/booth_row_scroller.h"

namespace rt {
class Draw;
}

namespace boothLayout {
inline constexpr double boostersRowY = 433, inventoryRowY = 777, fragmentsRowY = 1140;
inline constexpr double buttonBelow = 89;
inline constexpr double cardDepth = -33, buttonDepth = -34, plateDepth = -36;
}  // namespace boothLayout

// The inventory and fragments rows lay their cards out alike: the card at a place stands at
// rowCardX(place), and a row of n >= 4 cards scrolls extraRowRun(n) = (n - 3) x 220 further.
double rowCardX(int place);
double extraRowRun(int cards);

// A card of the inventory row (the shop card, a chest card or a booster card): placed from
// its place, it scrolls only once the panel widens its range after a rebuild.
class InventoryRowCard : public BoothRowScroller {
 public:
  using BoothRowScroller::BoothRowScroller;
  // With n >= 4 cards in the row the lower bound drops by (n - 3) x 220.
  void widenInventoryScroll(int cards);

 protected:
  void placeInRow();
};

// A button that shows 2 frames after its creation and stands 89 points under its card
// every frame; the card removes it with itself.
class BoothCardButton : public ShownLater {
 public:
  void onStep() override;
  rt::InstanceId specialID = rt::noInstance;  // its card

 protected:
  void onShow() override { onStep(); }
};

// The kind's rays, twice and turning with the shop button's angles, then its badge.
void drawBoosterBadge(rt::Draw& d, int kind, rt::Point at, double rayScale, double badgeScale);

// Removes the instance held, if it is still there.
void destroyHeldInstance(rt::InstanceId& held);
