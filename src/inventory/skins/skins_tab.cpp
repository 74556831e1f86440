/*
 * Builds and removes the skins tab's objects as one set. The cards and the button start at the
 * panel's position and move to their own places when shown.
 */
#include "inventory/skins/skins_tab.h"

#include "inventory/boost_booth_tem.h"
#include "inventory/skins/boosting_booth_skin_card.h"
#include "inventory/skins/boosting_booth_skins_tem.h"
#include "inventory/skins/skin_looks.h"
#include "runtime/core/world.h"

void spawnSkinsTab() {
  rt::World& w = rt::world();
  const boostBoothTem* panel = w.first<boostBoothTem>();
  const double px = panel ? panel->x : 0, py = panel ? panel->y : 0;
  // The number must be written right after creation, because the card's onShow picks its place,
  // picture and marks from it.
  for (int skin = 1; skin <= skinLookCount; ++skin)
    w.create<BoostingBoothSkinCard>(px, py, BoostingBoothSkinCard::cardDepth)->idd = skin;
  w.create<BoostingBoothEquipButton>(px, py, BoostingBoothEquipButton::buttonDepth);
  w.create<BoostingBoothSkinsTem>(px, BoostingBoothSkinsTem::placeY, BoostingBoothSkinsTem::previewDepth);
}

void clearSkinsTab() {
  rt::World& w = rt::world();
  w.destroyAll<BoostingBoothSkinsTem>();
  w.destroyAll<BoostingBoothEquipButton>();
  w.destroyAll<BoostingBoothSkinCard>();
}
