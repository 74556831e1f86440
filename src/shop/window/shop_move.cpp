#include "shop/window/shop_move.h"

#include "shop/window/shop_tem.h"
#include "tower/common/flick_scroll.h"

void ShopMove::initShopScroll() {
  flickVelY = 0;
  drag_offsetY = 0;
  ylimitS = -100;
  ylimit = 0;
}

// While a window over the shop holds it, a flick keeps its speed and moves nothing; the
// limits hold whatever the focus.
void ShopMove::stepShopScroll() {
  if (flickVelY != 0 && shopWaits()) tower::flickStep(y, flickVelY);
  if (y < ylimitS) y = ylimitS;
  if (y >= ylimit) y = ylimit;
}

void ShopMove::stopShopScroll() {
  if (shopWaits()) flickVelY = 0;
}

void ShopMove::beginShopDrag(const rt::Gesture& g) {
  if (shopWaits()) drag_offsetY = y - g.posY;
}

void ShopMove::dragShopCards(const rt::Gesture& g) {
  if (shopWaits()) y = g.posY + drag_offsetY;
}

void ShopMove::flingShopCards(const rt::Gesture& g) {
  if (shopWaits()) flickVelY = g.diffY;
}
