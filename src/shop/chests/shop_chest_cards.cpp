/*
 * Places, prices and draws the gem chests of the shop, and places the gold card banner above them.
 * The slots table ties each card's number to its position, chest kind and base gem price, and
 * chestGemPrice serves the same prices to the offer panel. A tap on a chest buys nothing yet: it
 * opens a VipCustomerTem and copies the chest's kind and gold into it. Both card types ignore a
 * release while the list is still moving.
 */
#include "shop/chests/shop_chest_cards.h"

#include "inventory/chests/chest_price.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "shop/chests/vip_customer_tem.h"
#include "shop/offers/credit_card_popup.h"
#include "shop/payment/gem_price.h"
#include "shop/window/shop_tem.h"
#include "state/amount_text.h"
#include "state/controller.h"

namespace {

struct ChestSlot {
  double x, y;
  ChestKind kind;
  double gems;
};
constexpr ChestSlot slots[] = {
    {190, 924, ChestKind::Treasure, 200},
    {530, 924, ChestKind::Silver, 500},
    {190, 1297, ChestKind::Gold, 1000},
    {530, 1297, ChestKind::Diamond, 2000},
};
constexpr double belowBanner = 100, scrollRun = 245, scrollRunWithCard = 345;
constexpr double bannerX = rt::screenMidX, bannerTop = 45, bannerRest = 390;
constexpr double backAbove = 115, chestAbove = 150, chestScale = 1.1, badgeAbove = 55;
constexpr double priceDx = 23, priceDy = -20, gemDx = -50;

bool goldCardBannerShown() {
  const Controller& c = Co();
  return c.GoldCreditCardUnlocked == 1 && c.GoldCreditCardOn != 1;
}

// Slot numbers start at 1, so 1 to 4 map to entries 0 to 3. Any other number gives null, and the
// callers then return without placing, opening or drawing anything.
const ChestSlot* slotOf(int idd) { return idd >= 1 && idd <= 4 ? &slots[idd - 1] : nullptr; }

}  // namespace

double chestGemPrice(ChestKind kind) {
  for (const ChestSlot& s : slots)
    if (s.kind == kind) return goldCardGemPrice(s.gems);
  // A kind that has no slot in the table is priced at 0.
  return 0;
}

void placeChestTabCard(ShopMove& card, double x, double y) {
  card.x = x;
  // With the banner shown, a card at 924 starts at 1024 and its upper limit is 1024 - 345 = 679.
  // Before the card is unlocked it starts at 924 and the limit is 924 - 245 = 679 again.
  card.y = goldCardBannerShown() ? y + belowBanner : y;
  card.ylimit = card.y;
  card.ylimitS = card.y - (Co().GoldCreditCardUnlocked == 1 ? scrollRunWithCard : scrollRun);
}

void chestBuyButton::onShow() {
  const ChestSlot* s = slotOf(idd);
  if (!s) return;
  placeChestTabCard(*this, s->x, s->y);
  price = chestGemPrice(s->kind);
  sprite_index = spr_chestGemButton;
  priceShopChest();
}

// Every kind holds the gold its opened chest grants: the panel shows no more than that.
void chestBuyButton::priceShopChest() {
  const TieredAmount gold = chestGold();
  myPrice = gold.value;
  myPriceMonada = gold.tier;
}

void chestBuyButton::onTapRelease() {
  const ChestSlot* s = slotOf(idd);
  if (!s || !visible || !shopWaits() || flickVelY != 0) return;
  auto* panel = rt::world().create<VipCustomerTem>(VipCustomerTem::startX, VipCustomerTem::startY,
                                                   VipCustomerTem::panelDepth);
  panel->myPrice = myPrice;
  panel->myPriceMonada = myPriceMonada;
  panel->ChestType = s->kind;
}

void chestBuyButton::onDraw(rt::Draw& d) {
  const ChestSlot* s = slotOf(idd);
  if (!s) return;
  d.sprite(spr_shopChestCard, idd - 1, {x, y - backAbove});
  d.sprite(chestKindRow(s->kind).picture, 0, {x, y - chestAbove}, {.scale = rt::uniform(chestScale)});
  if (Co().GoldCreditCardOn == 1) d.sprite(spr_creditCardDiscountBlackUI, 0, {x, y - badgeAbove});
  drawSelf(d);
  d.sprite(spr_Diamond, 0, {x + gemDx, y});
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x + priceDx, y + priceDy, groupedWholeText(price));
}

void GoldCard_ChestAD::onShow() {
  x = bannerX;
  // The banner's run, 390 - 45 = 345, equals scrollRunWithCard, so it and the chest cards scroll
  // the same distance.
  y = ylimit = bannerRest;
  ylimitS = bannerTop;
  sprite_index = spr_goldCardChestAd;
}

void GoldCard_ChestAD::onTapRelease() {
  if (!visible || !shopWaits() || flickVelY != 0) return;
  // The offer hands the focus back to the shop when it closes.
  rt::world().first<shopTem>()->State = Focus::Busy;
  rt::world().create<CreditCardPopUp>(x, y, 0);
}
