// The gallery's booth popups: a booster card tapped in the inventory row.
#include "gallery/gallery_steps.h"
#include "inventory/booth/booster_activate_tem.h"
#include "inventory/booth/booster_card_inv.h"
#include "presentation/bottom_icons.h"

namespace {

using namespace gallery;

// Two one-hour cards of the x10 booster: the popup asking to use one.
void boosterActivate(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.UnlockInventory = 1;
    c.BoostHave1Hour[3] = 2;
  });
  g.tap(bottomIconPlace(BottomIcon::booth).x, BottomIcons::iconY);
  g.step(40);
  const boostCardButton& card = g.need<boostCardButton>("a booster card");
  g.tap(card.x, card.y);
  g.stepUntil(
      [&] {
        const auto* p = g.first<BoosterBoothActivateTem>();
        return p && p->Phase == temParent::atRest;
      },
      120, "the booster popup");
  g.step(5);
}

const GalleryScreen screens[] = {
    {"booth_booster_activate", boosterActivate},
};

}  // namespace

GalleryShelf inventoryScreens() { return {std::begin(screens), std::end(screens)}; }
