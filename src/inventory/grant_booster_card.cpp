/*
 * The duration picks which of the Controller's counter arrays grows and kind is the index into it;
 * an unknown kind leaves counters, icon and save untouched.
 */
#include "inventory/grant_booster_card.h"

#include "inventory/boosting_booth_icon.h"
#include "runtime/core/world.h"
#include "state/controller.h"

void grantBoosterCard(int kind, BoosterDuration duration, double count) {
  if (!isBoosterKind(kind)) return;
  Controller& c = Co();
  (c.*boosterDuration(duration).counter)[kind] += count;
  if (BoostingBoothIcon* icon = rt::world().first<BoostingBoothIcon>()) icon->refreshInventoryTick();
  c.scr_boostingBoothSave();
}
