/*
 * Shows one owned chest kind as a card in the inventory row and opens a chest from the button
 * beneath it. When the card shows, it copies the kind's picture and count, then creates the button
 * and hands it the card's id and kind. A tap reads the count afresh from the controller, since the
 * card's copy serves the drawing, and ends by having the panel rebuild its inventory. Card and
 * button each remove the instance they created.
 */
#include "inventory/booth/chest_inv_card.h"

#include "inventory/boost_booth_tem.h"
#include "inventory/boosting_booth_icon.h"
#include "inventory/chests/solo_chest_opening.h"
#include "presentation/fonts.h"
#include "presentation/pointer_arrows.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/amount_text.h"
#include "state/controller.h"

namespace {
constexpr double chestAbove = 25, chestScale = 0.6;
constexpr double countRight = 85, countBelow = 30;
constexpr double arrowDepth = -40;
}  // namespace

void ChestInvCard::onCreate() {
  InventoryRowCard::onCreate();
  ChestSpr = chestKindRow(ChestKind::Treasure).picture;
}

void ChestInvCard::onShow() {
  placeInRow();
  sprite_index = spr_chestInvCard;
  ChestSpr = chestKindRow(ChestType).picture;
  ChestAmount = Co().*chestKindRow(ChestType).owned;
  auto* b = rt::world().create<ChestCardButton>(x, y + boothLayout::buttonBelow, boothLayout::buttonDepth);
  b->specialID = id;
  b->ChestType = ChestType;
  myButton = b->id;
}

void ChestInvCard::onDestroy() { destroyHeldInstance(myButton); }

void ChestInvCard::onDraw(rt::Draw& d) {
  drawSelf(d);
  d.sprite(ChestSpr, 0, {x, y - chestAbove}, {.scale = rt::uniform(chestScale)});
  d.setHalign(rt::HAlign::right);
  d.setFont(Font::font23);
  draw_outline(d, x + countRight, y + countBelow, "Left:" + realText(ChestAmount));
}

void ChestCardButton::onCreate() {
  BoothCardButton::onCreate();
  sprite_index = spr_chestCardButton;
}

void ChestCardButton::onShow() {
  // The base call comes first because it moves the button under its card, and the arrow is created
  // at that position.
  BoothCardButton::onShow();
  if (Co().FirstGiftChestTutorial != 0 || ChestType != ChestKind::Gift) return;
  auto* arrow = rt::world().create<GeneralArrow>(x, y, arrowDepth);
  arrow->depth = arrowDepth;  // over the panel's backdrop
  arrow->ButtonID = id;
  TutorialArrowHold = arrow->id;
}

void ChestCardButton::onDestroy() { destroyHeldInstance(TutorialArrowHold); }

// The chest is taken and kept as the chest being opened in one save, so a quit during its
// opening loses nothing.
void ChestCardButton::onTap() {
  boostBoothTem* panel = rt::world().first<boostBoothTem>();
  if (!panel || panel->State != Focus::Wait) return;
  Controller& c = Co();
  double& owned = c.*chestKindRow(ChestType).owned;
  if (owned < 1) return;
  // Busy makes a further tap fail the Wait check above until the panel waits again.
  panel->State = Focus::Busy;
  owned -= 1;
  if (BoostingBoothIcon* icon = rt::world().first<BoostingBoothIcon>()) icon->refreshInventoryTick();
  openChestNow(ChestType);
  if (rt::world().exists(TutorialArrowHold)) {
    // Set before Saving, so the finished tutorial is stored together with the taken chest.
    c.FirstGiftChestTutorial = 1;
    destroyHeldInstance(TutorialArrowHold);
  }
  c.Saving();
  panel->rebuildBoothInventory();
}
