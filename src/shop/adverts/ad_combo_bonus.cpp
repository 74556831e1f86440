#include "shop/adverts/ad_combo_bonus.h"

#include "inventory/chests/pending_chest.h"
#include "runtime/core/world.h"
#include "shop/adverts/congratulations_tem.h"
#include "state/controller.h"

bool AdComboBonus() {
  Controller& c = Co();
  if (c.AdCombo < adComboForBonus) return false;
  c.AdCombo = 0;
  // The chest is the player's from here, before its button is tapped: kept in the same save
  // as the reset count, it opens at the next start if the game stops under the popup.
  recordTakenChest(ChestKind::Treasure, false);
  rt::world().create<congratulationsTem>(congratulationsTem::placeX, congratulationsTem::placeY,
                                         congratulationsTem::popupDepth);
  c.Saving();
  return true;
}
