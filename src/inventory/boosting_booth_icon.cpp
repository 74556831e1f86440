/*
 * Puts the inventory's icon in the bottom bar, opens the booth panel on a tap, and keeps a red
 * tick beside the icon while something waits there. The tick is a separate instance held by id;
 * refreshInventoryTick compares whether it exists with whether it is wanted and acts only on a
 * difference, so repeated calls never stack ticks. It has to be called again whenever chests or
 * fragments change.
 */
#include "inventory/boosting_booth_icon.h"

#include "inventory/boost_booth_tem.h"
#include "inventory/booster_kinds.h"
#include "inventory/booth/booth_cards.h"
#include "inventory/chests/chest_kind.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "state/controller.h"
#include "tower/hud/red_update_tick.h"
#include "tower/play/vegas.h"

namespace {
constexpr ChestKind chestKinds[] = {ChestKind::Gift, ChestKind::Treasure, ChestKind::Silver, ChestKind::Gold,
                                    ChestKind::Diamond};

// Owned booster cards do not count as news; only a chest or a full fragment set does.
bool inventoryNews() {
  for (ChestKind kind : chestKinds)
    if (chestOwned(kind)) return true;
  for (int k = 1; k <= boosterKinds; ++k)
    if (fragmentSetFull(k)) return true;
  return false;
}
}  // namespace

void BoostingBoothIcon::onCreate() {
  sprite_index = Co().GoldCreditCardOn == 1 ? spr_boosthBoothIconGold : spr_boostingBoothIcon;
  initIconPopIn(BottomIcon::booth);
  refreshInventoryTick();
}

void BoostingBoothIcon::onTap() {
  if (!mainScreenStandsStill()) return;
  playEffectSound("snd_bottomButtons");
  rt::world().create<boostBoothTem>(boostBoothTem::homeX, boostBoothTem::homeY, boostBoothTem::panelDepth);
}

void BoostingBoothIcon::refreshInventoryTick() {
  const bool shown = rt::world().exists(redTick), news = inventoryNews();
  if (news && !shown)
    redTick = rt::world().create<redUpdateTick>(tickX, tickY, 0)->id;
  else if (!news && shown)
    destroyHeldInstance(redTick);
}
