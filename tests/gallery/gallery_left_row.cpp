// The gallery's screens of the left-side offer row and the starter pack it offers.
#include "gallery/gallery_steps.h"
#include "journey/left_row/left_side_icons.h"
#include "shop/offers/starter_pack.h"

namespace {

using namespace gallery;

void starterPackWaiting(Controller& c) {
  threeFloors(c);
  c.CompletedFirstTutorial = 1;
  c.StarterPackOn = 1;
}

// The starter pack waiting, opened from its icon at the left: its window landed.
void starterPackOffer(GalleryGame& g) {
  g.start(starterPackWaiting);
  g.stepUntil([&] { return g.first<StarterPackIcon>() && g.first<StarterPackIcon>()->visible; }, 60,
              "the starter-pack icon");
  g.tap(LeftSideIconsParent::rowX, LeftSideIconsParent::rowY);
  g.stepUntil([&] { return g.first<StarterPackBuyButton>() != nullptr; }, 120,
              "the starter pack's buy button");
  g.step(20);
}

// All four icons in slot order: starter pack with its time left, daily reward, gold card, fun
// sales.
void leftSideRow(GalleryGame& g) {
  g.start([](Controller& c) {
    starterPackWaiting(c);
    c.DailyRewardsUnlocked = 1;
    c.CanReceiveDailyReward = 1;
    c.GoldCreditCardUnlocked = 1;
    c.FunSalesUnLocked = 1;
    c.AttackIsUnlocked = 3;  // the attack button's lock caption would cover the card's
    c.AttackLocked = 0;
    c.TutorialAttack = 0;
  });
  g.stepUntil(
      [&] { return g.world().count<LeftSideIconsParent>() == 4 && g.first<FunSalesButton>()->visible; }, 60,
      "four left-side icons");
  g.step(10);
}

}  // namespace

GalleryShelf leftRowScreens() {
  return {
      {"shop_starter_pack", starterPackOffer},
      {"left_side_row", leftSideRow},
  };
}
