// The gallery's screens of the shop's sales tab.
#include "gallery/gallery_steps.h"
#include "shop/window/shop_buttons.h"
#include "shop/window/shop_tem.h"

namespace {

using namespace gallery;

// Every sales card built, the gold card running with days left, so its button shows the time.
void salesTabCards(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.ShopUnlocked = 1;
    c.GoldCreditCardUnlocked = 1;
    c.GoldCreditCardOn = 1;
    c.GoldCreditCardDays = 23;
    c.GoldCreditCardHours = 7;
    c.GoldCreditCardMins = 41;
    c.InfernoOfferOn = 1;
    c.TotalEURSpend = 25;
  });
  g.tap(boostersButton::homeX, boostersButton::homeY);
  g.stepUntil([&] { return g.first<shopTem>() && g.first<shopTem>()->CanClickButtons; }, 60, "the sales tab");
  g.step(40);  // a shine or two
}

}  // namespace

GalleryShelf salesTabScreens() { return {{"shop_sales_tab_cards", salesTabCards}}; }
