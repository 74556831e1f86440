/*
 * Shared placing, scrolling limits and badge drawing for the booth's cards. A card is placed with
 * both limits at its own x, and widening then moves only the left one, so a short row has no room
 * to scroll. Buttons follow their card by id.
 */
#include "inventory/booth/booth_cards.h"

#include "inventory/booster_kinds.h"
#include "inventory/chests/chest_backdrop.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"

namespace {
constexpr double placeStep = 215, firstPlaceX = -100, widenStep = 220;
constexpr double innerRaysAlpha = 0.9, outerRaysAlpha = 0.7;
}  // namespace

// Places 1 and 2 stand at 115 and 330.
double rowCardX(int place) { return placeStep * place + firstPlaceX; }

// Up to three cards need no extra run; five give 2 * 220 = 440.
double extraRowRun(int cards) { return cards >= 4 ? (cards - 3) * widenStep : 0; }

void InventoryRowCard::placeInRow() {
  x = rowCardX(PlaceId);
  y = boothLayout::inventoryRowY;
  ylimit = ylimitS = x;
}

// Subtracts from the current limit: call it after placeInRow, and once, as a second call widens
// again.
void InventoryRowCard::widenInventoryScroll(int cards) { ylimitS -= extraRowRun(cards); }

void BoothCardButton::onStep() {
  if (const rt::Instance* card = rt::world().find(specialID)) {
    x = card->x;
    y = card->y + boothLayout::buttonBelow;
  }
}

void drawBoosterBadge(rt::Draw& d, int kind, rt::Point at, double rayScale, double badgeScale) {
  if (!isBoosterKind(kind)) return;
  const BoosterKindRow& k = boosterKind(kind);
  const RayAngles r = sharedRayAngles();
  d.sprite(k.rays, 0, at, {.scale = rt::uniform(rayScale), .angle = r.rot, .alpha = innerRaysAlpha});
  d.sprite(k.rays, 0, at, {.scale = rt::uniform(rayScale), .angle = r.rot2, .alpha = outerRaysAlpha});
  d.sprite(k.badge, 0, at, {.scale = rt::uniform(badgeScale)});
}

// Clears the caller's id even when the instance is already gone, so calling it twice does no harm.
void destroyHeldInstance(rt::InstanceId& held) {
  if (rt::Instance* i = rt::world().find(held)) i->destroy();
  held = rt::noInstance;
}
