/*
 * Builds the sales column: a card works out its picture, slot, scroll limits and text when it is
 * shown, then creates its own buy button. The card and the button hold each other's ids: the
 * button follows the card's position every step, and the card destroys the button when it goes.
 * The looks table links a card id to its pack and pictures for both of them. A tap buys the pack
 * directly, except on the gold card, which opens its own offer. The shop supplies the focus, the
 * tag and part of the scroll length.
 */
#include "shop/offers/most_popular_sale.h"

#include <string>
#include <vector>

#include "inventory/booster_kinds.h"
#include "inventory/chests/chest_kind.h"
#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "shop/offers/credit_card_popup.h"
#include "shop/offers/next_purchase_tag.h"
#include "shop/packs/buy_pack.h"
#include "shop/packs/pack_contents.h"
#include "shop/window/shop_tem.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/common/chance.h"

namespace {

// The slots from the top, without gaps for the cards not built.
constexpr SalesCardId slotOrder[] = {SalesCardId::goldCreditCard, SalesCardId::infernoOffer,
                                     SalesCardId::multiplierPack, SalesCardId::timeTravelPack,
                                     SalesCardId::gigaPack,       SalesCardId::megaPack};
constexpr double firstY = 177, slotStep = 345, restX = rt::screenMidX;
constexpr double columnRun = 310, megaRun = 345;
constexpr double megaPackSpend = 20;

// What each card sells and how it looks; the gold card sells through its own offer.
struct SalesCardLook {
  SalesCardId card;
  PackId pack;
  int picture, button;
};
// Searched by card id, so the row order is free except that the first row is the fallback of
// lookOf.
constexpr SalesCardLook looks[] = {
    {SalesCardId::infernoOffer, PackId::InfernoOffer, spr_infernoOfferCard, spr_infernoOfferBuy},
    {SalesCardId::multiplierPack, PackId::MultiplierPack, spr_multiplierPackCard, spr_multiplierPackBuy},
    {SalesCardId::timeTravelPack, PackId::TimeTravelPack, spr_timeTravelPackCard, spr_timeTravelPackBuy},
    {SalesCardId::goldCreditCard, PackId::GoldCreditCard, spr_goldCreditCardSaleCard,
     spr_goldCreditCardSaleBuy},
    {SalesCardId::gigaPack, PackId::GigaPack, spr_gigaPackCard, spr_gigaPackBuy},
    {SalesCardId::megaPack, PackId::MegaPack, spr_megaPackCard, spr_megaPackBuy},
};

const SalesCardLook& lookOf(SalesCardId card) {
  for (const SalesCardLook& l : looks)
    if (l.card == card) return l;
  // An id without a row gets the inferno row, so the returned reference is always valid.
  return looks[0];
}

// The next-purchase tag near the card's top right corner.
constexpr double tagDx = 276, tagDy = -134;
// What the card holds, listed down its left side.
constexpr double contentsDx = -290, contentsDy = -72, lineStep = 44;
constexpr double goldCardDx = 150, goldCardDy = -14, goldCardScale = 0.4;
constexpr double buttonTextDy = -20;

// Counts the built cards down to and including this one, so slots start at 1. With the gold card
// off and the inferno offer on, the multiplier pack gets slot 2 and rests at 177 + 2 * 345 = 867.
int slotOf(SalesCardId card) {
  int slot = 0;
  for (SalesCardId c : slotOrder) {
    if (salesCardBuilt(c)) ++slot;
    if (c == card) break;
  }
  return slot;
}

// How far the column scrolls: the same for every card, so they move as one.
double columnScroll() {
  const Controller& c = Co();
  const shopTem* shop = rt::world().first<shopTem>();
  // 310 is the base, and each optional card adds its part: with only the inferno offer on the run
  // is 620, with all three on it is 1275. The mega pack is counted by the shop's own flag, not by
  // the spend that salesCardBuilt reads.
  double run = columnRun;
  if (c.InfernoOfferOn == 1) run += columnRun;
  if (c.GoldCreditCardUnlocked == 1) run += columnRun;
  if (shop && shop->MegaPackCreated) run += megaRun;
  return run;
}

std::string wholeText(double v) { return std::to_string(int(v)); }

// Adds an s unless the count is exactly 1: 3 with "Chest" gives "3 Chests", 1 gives "1 Chest".
std::string counted(double n, const std::string& what) {
  return wholeText(n) + " " + what + (n == 1 ? "" : "s");
}

// What a card lists: the gold card its halved prices and gems, a pack what it grants.
std::vector<std::string> cardLines(SalesCardId card) {
  const PackId pack = lookOf(card).pack;
  if (card == SalesCardId::goldCreditCard)
    return {"Half Price Gems", "for 30 Days", groupedWholeText(packGems(pack)) + " Gems"};
  std::vector<std::string> lines;
  const PackContents* p = packContents(pack);
  // A pack without contents gives an empty list, and the card then draws no lines.
  if (!p) return lines;
  if (p->gems > 0) lines.push_back(groupedWholeText(p->gems) + " Gems");
  if (p->multiplier > 0) lines.push_back("x" + wholeText(p->multiplier) + " Income Forever");
  // Kind 0 or a count of 0 marks an unused entry; it is skipped before the booster kind is looked
  // up.
  for (const PackCards& c : p->cards)
    if (c.kind != 0 && c.count > 0)
      lines.push_back(counted(c.count, "x" + wholeText(boosterKind(c.kind).factor) + " Booster"));
  if (p->chests.count > 0)
    lines.push_back(counted(p->chests.count, std::string(chestKindRow(p->chests.kind).name) + " Chest"));
  return lines;
}

}  // namespace

bool salesCardBuilt(SalesCardId card) {
  const Controller& c = Co();
  switch (card) {
    case SalesCardId::infernoOffer: return c.InfernoOfferOn == 1;
    case SalesCardId::goldCreditCard: return c.GoldCreditCardUnlocked == 1;
    // Spending of exactly 20 is enough to build the mega pack.
    case SalesCardId::megaPack: return c.TotalEURSpend >= megaPackSpend;
    default: return true;
  }
}

void MostPopularSale::onCreate() {
  ShopMove::onCreate();
  image_speed = 0;
  // The first shine comes after 5 to 30 frames, later ones after 35 to 65; the random waits keep
  // the cards from shining in step.
  arm(shine, tower::framesBetween(firstShineMin, firstShineMax));
}

void MostPopularSale::onShow() {
  // All of this depends on idd, which the shop writes only after creating the card, so it cannot
  // be done in onCreate.
  sprite_index = lookOf(idd).picture;
  x = restX;
  y = firstY + slotStep * slotOf(idd);
  ylimit = y;
  // The lower limit minus the shared run: a card resting at 867 with a run of 620 can scroll up to
  // 247.
  ylimitS = y - columnScroll();
  lines_ = cardLines(idd);
  auto* button = rt::world().create<MostPopularSaleButton>(x + MostPopularSaleButton::fromCardX,
                                                           y + MostPopularSaleButton::fromCardY,
                                                           MostPopularSaleButton::buttonDepth);
  // The button reads idd when its show timer fires two frames later, so both fields have to be
  // written here at once.
  button->idd = idd;
  button->card = id;
  buyButton = button->id;
}

void MostPopularSale::onTimer(int slot) {
  // Slots other than shine belong to ShopMove and have to reach it, or its timers would be lost.
  if (slot != shine) {
    ShopMove::onTimer(slot);
    return;
  }
  // A random point up to 150 from the card's centre on both axes, taken from its current position,
  // so shines appear where the card has scrolled to.
  emitParticles(Art().SnameM32, x + tower::uniform(-shineReach, shineReach),
                y + tower::uniform(-shineReach, shineReach), Art().ChestShinesP);
  arm(shine, tower::framesBetween(shineMin, shineMax));
}

void MostPopularSale::onDraw(rt::Draw& d) {
  drawSelf(d);
  d.setHalign(rt::HAlign::left);
  d.setFont(Font::font27);
  if (idd == SalesCardId::goldCreditCard)
    d.sprite(spr_goldCreditCard, 0, {x + goldCardDx, y + goldCardDy}, {.scale = rt::uniform(goldCardScale)});
  for (size_t i = 0; i < lines_.size(); ++i)
    draw_outline(d, x + contentsDx, y + contentsDy + lineStep * double(i), lines_[i]);
  d.setHalign(rt::HAlign::center);
  // The tag's picture and size come from the shop, so all cards show the same tag; without a shop
  // none is drawn.
  if (const shopTem* shop = rt::world().first<shopTem>())
    drawTiltedTag(d, shop->NextTagSpr, {x + tagDx, y + tagDy}, shop->tagSize);
}

void MostPopularSale::onDestroy() {
  // Looked up by id, so a card destroyed before its button was made, or after it went, does
  // nothing here.
  if (rt::Instance* button = rt::world().find(buyButton)) button->destroy();
}

void MostPopularSaleButton::onCreate() {
  visible = false;
  image_speed = 0;
  // The two hidden frames give the card time to write idd and give onStep a chance to place the
  // button.
  arm(show, 2);
}

void MostPopularSaleButton::onTimer(int slot) {
  if (slot != show) return;
  if (idd == SalesCardId::goldCreditCard)
    refreshGoldCardBuyButton();
  else
    sprite_index = lookOf(idd).button;
  visible = true;
}

void MostPopularSaleButton::refreshGoldCardBuyButton() {
  // The picture keeps its last choice until this is called again, while onDraw reads the flag
  // every frame; call it when the card starts or ends, so picture and text agree.
  sprite_index = Co().GoldCreditCardOn == 1 ? spr_goldCreditCardSaleOn : spr_goldCreditCardSaleBuy;
}

void MostPopularSaleButton::onStep() {
  // Copies the card's position every step, which makes the button scroll along; if the card is
  // gone the button stays where it is.
  if (const rt::Instance* c = rt::world().find(card)) {
    x = c->x + fromCardX;
    y = c->y + fromCardY;
  }
}

void MostPopularSaleButton::onTap() {
  rt::World& w = rt::world();
  const shopTem* shop = w.first<shopTem>();
  const double fingerY = w.fingerY();
  // The finger has to be between 330 and 1130, both included, so a button scrolled out of that
  // band does not react, even though it still exists and is visible.
  if (!visible || !shop || shop->State != Focus::Wait || !shop->CanClickButtons || fingerY < tapTop ||
      fingerY > tapBottom)
    return;
  // The gold offer opens even while the card runs; the popup then comes without a buy button.
  if (idd == SalesCardId::goldCreditCard)
    w.create<CreditCardPopUp>(0, 0, CreditCardPopUp::popupDepth);
  else
    buyPack(lookOf(idd).pack);
}

void MostPopularSaleButton::onDraw(rt::Draw& d) {
  drawSelf(d);
  d.setHalign(rt::HAlign::center);
  d.setFont(Font::font27);
  const Controller& c = Co();
  // While the gold card runs its remaining time replaces the price, as in "29d 5h 12m ".
  if (idd == SalesCardId::goldCreditCard && c.GoldCreditCardOn == 1)
    draw_outline(d, x, y + buttonTextDy,
                 wholeText(c.GoldCreditCardDays) + "d " + wholeText(c.GoldCreditCardHours) + "h " +
                     wholeText(c.GoldCreditCardMins) + "m ");
  else
    draw_outline(d, x, y + buttonTextDy, packPriceText(lookOf(idd).pack));
}
