/*
 * Places and draws a chest card whose text is either "Free" or the time left on the DailyMaster
 * clock. The string is built in refreshFreeChestTimer, which onShow calls once; drawing only reads
 * it, so a change of the clock shows after the next refresh.
 */
#include "shop/free_treasure_chest.h"

#include "inventory/chests/chest_kind.h"
#include "journey/daily_master.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/services/platform.h"
#include "shop/shop_chest_cards.h"
#include "state/controller.h"

namespace {
constexpr double textDx = 206, textDy = 38, chestDx = -240, chestScale = 0.75;
}

void FreeTreasureChest::onShow() {
  placeChestTabCard(*this, homeX, homeY);
  sprite_index = spr_freeChestCard;
  refreshFreeChestTimer();
}

void FreeTreasureChest::refreshFreeChestTimer() {
  if (Co().CanReceiveTreasureChest == 1) {
    text = "Free";
    return;
  }
  const DailyMaster* clock = rt::world().first<DailyMaster>();
  const int hours = clock ? clock->DrawTHours : 0;
  const int mins = clock ? clock->DrawTMins : 0;
  // Zero hours are dropped and zero minutes read as 1m: 1 and 5 give "1h 5m ", 2 and 0 give "2h
  // 1m", and a missing clock gives "1m".
  text = hours > 0 ? std::to_string(hours) + "h " : "";
  text += mins > 0 ? std::to_string(mins) + "m " : "1m";
}

void FreeTreasureChest::onDraw(rt::Draw& d) {
  drawSelf(d);
  d.sprite(chestKindRow(ChestKind::Treasure).picture, 0, {x + chestDx, y},
           {.scale = rt::uniform(chestScale)});
  d.setFont(Font::font27);
  d.setHalign(rt::HAlign::center);
  if (!rt::world().platform().device->isOnline()) {
    draw_outline(d, x + textDx, y + textDy, "Offline");
    return;
  }
  const DailyMaster* clock = rt::world().first<DailyMaster>();
  // Even "Free" stays hidden until the clock sets this flag; until then only the card and the
  // chest show.
  if (clock && clock->CanDrawTreasureChestTime == 1) draw_outline(d, x + textDx, y + textDy, text);
}
