/*
 * Places and draws the chest cards and the gold-card banner of one scrolling list. Each card's
 * onShow sets its resting y and its two scroll limits, with placeChestTabCard doing the sums for
 * the chests. The limits depend on the gold credit card's state at that moment.
 */
#include "shop/shop_chest_cards.h"

#include "inventory/chests/chest_kind.h"
#include "presentation/sprite_table.h"
#include "runtime/draw/draw.h"
#include "state/controller.h"

namespace {

struct ChestSlot {
  double x, y;
  ChestKind kind;
};
constexpr ChestSlot slots[] = {
    {190, 924, ChestKind::Treasure},
    {530, 924, ChestKind::Silver},
    {190, 1297, ChestKind::Gold},
    {530, 1297, ChestKind::Diamond},
};
// scrollRunWithCard equals bannerRest - bannerTop, 390 - 45 = 345, so the banner and the cards
// below it scroll the same distance.
constexpr double belowBanner = 100, scrollRun = 245, scrollRunWithCard = 345;
constexpr double bannerX = 360, bannerTop = 45, bannerRest = 390;
constexpr double backAbove = 115, chestAbove = 150, chestScale = 1.1;

bool goldCardBannerShown() {
  const Controller& c = Co();
  return c.GoldCreditCardUnlocked == 1 && c.GoldCreditCardOn != 1;
}

// Slots count from 1; any other number gives null, and the card is then neither placed nor drawn.
const ChestSlot* slotOf(int idd) { return idd >= 1 && idd <= 4 ? &slots[idd - 1] : nullptr; }

}  // namespace

void placeChestTabCard(ShopMove& card, double x, double y) {
  card.x = x;
  card.y = goldCardBannerShown() ? y + belowBanner : y;
  card.ylimit = card.y;
  // A card at 1297 scrolls up to 1052 while the gold card is locked; under the banner it starts at
  // 1397 and still ends at 1052.
  card.ylimitS = card.y - (Co().GoldCreditCardUnlocked == 1 ? scrollRunWithCard : scrollRun);
}

void chestBuyButton::onShow() {
  const ChestSlot* s = slotOf(idd);
  if (!s) return;
  placeChestTabCard(*this, s->x, s->y);
  sprite_index = spr_shopChestCard;
  // The card's frames follow the slot order; speed 0 holds the chosen one.
  image_index = idd - 1;
  image_speed = 0;
}

void chestBuyButton::onDraw(rt::Draw& d) {
  const ChestSlot* s = slotOf(idd);
  if (!s) return;
  d.sprite(sprite_index, int(image_index), {x, y - backAbove});
  d.sprite(chestKindRow(s->kind).picture, 0, {x, y - chestAbove}, {.scale = rt::uniform(chestScale)});
}

void GoldCard_ChestAD::onShow() {
  x = bannerX;
  y = ylimit = bannerRest;
  ylimitS = bannerTop;
  sprite_index = spr_goldCardChestAd;
}
