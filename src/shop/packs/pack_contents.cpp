/*
 * Holds the table of what each pack grants, with the functions that update the game once certain
 * packs are bought. grantPack looks a row up by id, applies its amounts and then calls its
 * effects, so gems and cards are already given when those run. The effects set the offer's state
 * first and then refresh or close whichever screens exist at that moment.
 */
#include "shop/packs/pack_contents.h"

#include <algorithm>

#include "inventory/booster_kinds.h"
#include "inventory/chests/chest_opening.h"
#include "journey/left_row/left_side_icons.h"
#include "runtime/core/world.h"
#include "shop/ad_multiplier/three_times_tem.h"
#include "shop/instant_shop/instant_shop_tem.h"
#include "shop/offers/credit_card_popup.h"
#include "shop/offers/inferno_offer_3x_ad.h"
#include "shop/offers/most_popular_sale.h"
#include "shop/offers/starter_pack.h"
#include "shop/piggy_bank/piggy_bank_result.h"
#include "shop/piggy_bank/piggy_bank_tem.h"
#include "shop/window/shop_tem.h"
#include "state/controller.h"
#include "tower/hud/gold_draw.h"

namespace {

void endStarterPack() {
  // The state is set before the icon and window go, so what runs during the close already finds
  // the offer ended.
  Co().StarterPackOn = 2;
  rt::world().destroyAll<StarterPackIcon>();
  if (StarterPack* offer = rt::world().first<StarterPack>()) offer->closePanel();
}

void endInfernoOffer() {
  // Cleared before the shop tab is built again and the panel makes room, so both work from the
  // ended offer.
  Co().InfernoOfferOn = 0;
  rt::World& w = rt::world();
  if (shopTem* shop = w.first<shopTem>()) shop->buildShopTab();  // its inferno card goes
  if (threeTimesTem* panel = w.first<threeTimesTem>()) panel->makeRoomAfterInfernoOffer();
  rt::world().destroyAll<InfernoOffer_3xAD>();
}

// One body for both keys; each instantiation is a plain function without parameters, as the
// effects column needs.
template <bool goldKey>
void openPiggyBank() {
  // The bank is broken first because its payout is handed to the result popup, which is created
  // whether or not the piggy-bank window is open.
  const double payout = breakPiggyBank(goldKey);
  auto* result = rt::world().create<PiggyBankResult>(0, 0, 0);
  result->KeyID = goldKey ? "GoldKey" : "NormalKey";
  result->Payout = payout;
  if (PiggyBankTem* window = rt::world().first<PiggyBankTem>()) {
    // Set before closePanel, so the close can tell an opened bank from a window merely dismissed.
    window->OpeningPiggyBank = 1;
    window->closePanel();
  }
}

void startGoldCard() {
  // The flag comes first, since every refresh below is meant to show the card as active.
  Co().GoldCreditCardOn = 1;
  rt::World& w = rt::world();
  if (ChestOpening* chest = w.first<ChestOpening>()) {
    chest->showCardActiveBanner();
  }
  // The chests tab loses its gold-card banner.
  if (shopTem* shop = w.first<shopTem>(); shop && shop->CurrentTab == ShopTab::chests) shop->buildShopTab();
  w.forEach<MostPopularSaleButton>([](MostPopularSaleButton& b) {
    if (b.idd == SalesCardId::goldCreditCard) b.refreshGoldCardBuyButton();
  });
  if (GoldDraw* gd = w.first<GoldDraw>()) gd->applyGoldCardState();
  w.forEach<GoldCreditCardMiniAd>([](GoldCreditCardMiniAd& i) { i.refreshGoldCardMiniAd(); });
  if (CreditCardPopUp* offer = w.first<CreditCardPopUp>()) {
    // As with the piggy bank, the mark must be in place before the close starts.
    offer->BoughtCreditCard = 1;
    offer->closePanel();
  }
}

void endFireSale() {
  Co().FireGemOfferOn1 = 0;
  if (InstantShopTem* shop = rt::world().first<InstantShopTem>()) shop->restockInstantShop();
}

using enum PackId;

// Hand-laid table: kept as it is laid out.
// clang-format off
constexpr std::array<PackCards, 2> cards(PackCards a = {}, PackCards b = {}) { return {a, b}; }
// A count of 0 makes grantPack skip the chests, just as a kind of 0 makes it skip a card entry.
constexpr PackChests noChests{};
// Rows are found by id, so their order is free. Multipliers go through grantPernamentMultiplier:
// from the starting 1, StarterPack sets the factor to 27, and InfernoOffer then raises it to 30.
// MegaPack gives 3000 gems, two X1000 and two X500 cards and three Diamond chests. A pack needs a
// row here and one in the pack table, or grantPack grants nothing.
constexpr PackContents rows[] = {
//   pack            gems  shower  multiplier  5-minute cards                chests                    thanks  effects
    {GemPack1,        300,     0,          0,  cards(),                      noChests,                  true,  nullptr},
    {GemPack2,        850,     0,          0,  cards(),                      noChests,                  true,  nullptr},
    {GemPack3,       2200,     0,          0,  cards(),                      noChests,                  true,  nullptr},
    {GemPack4,       4500,     0,          0,  cards(),                      noChests,                  true,  nullptr},
    {StarterPack,    2400,    10,         27,  cards(),                      {ChestKind::Gold, 1},      true,  endStarterPack},
    {InfernoOffer,   1800,    10,          3,  cards({X100, 2}),             noChests,                  true,  endInfernoOffer},
    {PiggyNormalKey,    0,     0,          0,  cards(),                      noChests,                 false,  openPiggyBank<false>},
    {PiggyGoldKey,      0,     0,          0,  cards(),                      noChests,                 false,  openPiggyBank<true>},
    {MultiplierPack,  500,    10,         27,  cards({X200, 1}),             {ChestKind::Gold, 1},      true,  nullptr},
    {TimeTravelPack,  500,     0,         99,  cards({X500, 1}),             {ChestKind::Diamond, 1},   true,  nullptr},
    {GoldCreditCard,  500,     0,          0,  cards(),                      noChests,                 false,  startGoldCard},
    {GigaPack,       1500,     0,        501,  cards({X1000, 1}),            {ChestKind::Diamond, 2},   true,  nullptr},
    {MegaPack,       3000,     0,        999,  cards({X1000, 2}, {X500, 2}), {ChestKind::Diamond, 3},   true,  nullptr},
    {FireSale,        300,     5,          0,  cards(),                      noChests,                  true,  endFireSale},
};
// clang-format on

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and callers must
// not free it.
const PackContents* packContents(PackId id) {
  const auto it = std::ranges::find(rows, id, &PackContents::id);
  return it == std::end(rows) ? nullptr : &*it;
}

// A result of 0 has two meanings: an id outside the table, or a pack without gems such as
// PiggyNormalKey.
double packGems(PackId id) {
  const PackContents* p = packContents(id);
  return p ? p->gems : 0;
}
