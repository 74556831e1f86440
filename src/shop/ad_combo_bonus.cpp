/*
 * Once the combo reaches adComboForBonus, resets it, shows the congratulations popup and saves;
 * returns whether the bonus was given.
 */
#include "shop/ad_combo_bonus.h"

#include "runtime/core/world.h"
#include "shop/congratulations_tem.h"
#include "state/controller.h"

bool AdComboBonus() {
  Controller& c = Co();
  if (c.AdCombo < adComboForBonus) return false;
  c.AdCombo = 0;
  rt::world().create<congratulationsTem>(congratulationsTem::placeX, congratulationsTem::placeY,
                                         congratulationsTem::popupDepth);
  c.Saving();
  return true;
}
