/*
 * Shows the free chest as ready or with its time left, and turns a tap into an opened chest.
 * CanReceiveTreasureChest in the Controller picks between the two, while DailyMaster supplies the
 * web time and the hours and minutes left. A take updates the flags, marks the shop busy, opens
 * the chest and asks for the web time again. Drawing uses the same online and web-time checks as
 * the tap.
 */
#include "shop/chests/free_treasure_chest.h"

#include "inventory/chests/chest_kind.h"
#include "inventory/chests/solo_chest_opening.h"
#include "journey/daily_rewards/daily_master.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/toasts.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/services/platform.h"
#include "shop/chests/shop_chest_cards.h"
#include "shop/window/shop_tem.h"
#include "state/controller.h"

namespace {
constexpr double textDx = 206, textDy = 38;
constexpr double badgeDy = 50, badgeAlpha = 0.485, badgeAlphaOffline = 0.65;

// The chest's countdown runs on web time only: a take is allowed once this Play has had a
// good answer and while the device is online, so that it always starts from a time given.
bool webTimeKnown() {
  const DailyMaster* clock = rt::world().first<DailyMaster>();
  return clock && clock->CurDateTime != 0 && rt::world().platform().device->isOnline();
}

}  // namespace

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
  // Zero minutes are written as "1m", so the text is never blank: no hours and no minutes, or no
  // clock at all, both give "1m".
  const DailyMaster* clock = rt::world().first<DailyMaster>();
  const int hours = clock ? clock->DrawTHours : 0;
  const int mins = clock ? clock->DrawTMins : 0;
  text = hours > 0 ? std::to_string(hours) + "h " : "";
  text += mins > 0 ? std::to_string(mins) + "m " : "1m";
}

void FreeTreasureChest::onTapRelease() {
  Controller& c = Co();
  if (!visible || !shopWaits() || flickVelY != 0 || c.CanReceiveTreasureChest != 1) return;
  DailyMaster* clock = rt::world().first<DailyMaster>();
  // webTimeKnown is true only when a DailyMaster exists, so clock is not null below this block.
  if (!webTimeKnown()) {
    showToast<ConnectionErrorUI>();
    if (clock) clock->pollWebTimeNextFrame();
    return;
  }
  // The flags change before openChestNow because that call saves; changed later, the save could
  // hold the chest and still allow another take. Clearing CanDrawTreasureChestTime also keeps
  // onDraw from showing the text until it is 1 again.
  clock->CanDrawTreasureChestTime = 0;
  c.CanReceiveTreasureChest = 0;
  c.FreeTChestCountdownIsLive = 1;
  c.FreeTreasureChestTimeSet = 1;
  rt::world().first<shopTem>()->State = Focus::Busy;
  openChestNow(ChestKind::Treasure);  // saves the take with the chest
  refreshFreeChestTimer();
  clock->pollWebTimeIn(2);
}

void FreeTreasureChest::onDraw(rt::Draw& d) {
  drawSelf(d);
  d.sprite(chestKindRow(ChestKind::Treasure).picture, 0, {x + chestDx, y},
           {.scale = rt::uniform(chestScale)});
  const bool online = rt::world().platform().device->isOnline();
  const bool free = Co().CanReceiveTreasureChest == 1;
  if (!online || !free || !webTimeKnown())
    d.sprite(spr_mainUpgradeButton, 0, {x + badgeDx, y + badgeDy},
             {.scale = rt::uniform(badgeScale),
              .blend = rt::Colour::black,
              .alpha = online ? badgeAlpha : badgeAlphaOffline});
  d.setFont(Font::font27);
  d.setHalign(rt::HAlign::center);
  // Being offline outranks waiting for web time, and both outrank the text.
  if (!online) {
    draw_outline(d, x + textDx, y + textDy, "Offline");
    return;
  }
  if (free && !webTimeKnown()) {
    draw_outline(d, x + textDx, y + textDy, "Waiting");
    return;
  }
  const DailyMaster* clock = rt::world().first<DailyMaster>();
  if (clock && clock->CanDrawTreasureChestTime == 1) draw_outline(d, x + textDx, y + textDy, text);
}
