#pragma once
// The shop's scrolling cards: every card takes the same drags and flicks, so the cards of a
// tab move as one list, each held within its own limits. Hidden for their first two
// frames, they place themselves and set their limits when they show (onShow).
#include "presentation/shown_later.h"

class ShopMove : public ShownLater {
 public:
  void onCreate() override {
    ShownLater::onCreate();
    initShopScroll();
  }
  void onStep() override { stepShopScroll(); }
  void onGlobalHold() override { stopShopScroll(); }
  void onDragStart(const rt::Gesture& g) override { beginShopDrag(g); }
  void onDragMove(const rt::Gesture& g) override { dragShopCards(g); }
  void onDragEnd(const rt::Gesture& g) override { flingShopCards(g); }

  double flickVelY = 0;  // 0 at rest; cards that take taps test it themselves
  double drag_offsetY = 0;
  double ylimitS = -100, ylimit = 0;  // the smallest and the largest y it may take

 protected:
  void initShopScroll();
  void stepShopScroll();
  void stopShopScroll();
  void beginShopDrag(const rt::Gesture& g);
  void dragShopCards(const rt::Gesture& g);
  void flingShopCards(const rt::Gesture& g);
};
