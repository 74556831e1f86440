// The buy buttons of the shop's sales cards: each stands on its card as the column scrolls,
// a pack card asks the store for its pack and only a paid answer grants it, the gold card's
// opens the card's offer; none answers outside the list's band or while the shop is held.
#include <gtest/gtest.h>

#include <string>

#include "presentation/sprite_table.h"
#include "shop/offers/credit_card_popup.h"
#include "shop/offers/most_popular_sale.h"
#include "shop/packs/pack_id.h"
#include "shop/window/daily_rewards_shop_icon.h"
#include "shop_window_game.h"
#include "state/controller.h"

namespace {

void allSalesCards(Controller& c) {
  c.GoldCreditCardUnlocked = 1;
  c.InfernoOfferOn = 1;
  c.TotalEURSpend = 20;
}

// The shop opened on the sales tab, stepped until its buy buttons take taps.
void openForTaps(ShopWindowGame& s) {
  s.open();
  ASSERT_TRUE(s.t.stepUntil([&] { return s.shop()->CanClickButtons; }, 30));
}

MostPopularSaleButton* button(ShopWindowGame& s, SalesCardId card) {
  for (MostPopularSaleButton* b : s.all<MostPopularSaleButton>())
    if (b->idd == card) return b;
  return nullptr;
}

// Moves the whole column so the card's button stands at y, within the limits; the buttons
// follow a frame later.
void scrollButtonTo(ShopWindowGame& s, SalesCardId card, double y) {
  const double by = y - button(s, card)->y;
  for (MostPopularSale* c : s.all<MostPopularSale>()) c->y += by;
  s.t.g.step();
}

TEST(SalesCards, EachButtonStandsOnItsCardAndGoesWithIt) {
  ShopWindowGame s(allSalesCards);
  s.open();
  ASSERT_EQ(s.count<MostPopularSaleButton>(), 6);
  scrollButtonTo(s, SalesCardId::megaPack, 700);
  for (const MostPopularSale* c : s.all<MostPopularSale>()) {
    const MostPopularSaleButton* b = button(s, c->idd);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->visible);
    EXPECT_EQ(b->x, c->x + 168);
    EXPECT_EQ(b->y, c->y + 123);
  }
  s.tapTab(ShopTab::gems);
  EXPECT_EQ(s.count<MostPopularSaleButton>(), 0);
}

struct PackCardCase {
  const char* name;
  SalesCardId card;
  PackId pack;
  double gems;
};
void PrintTo(const PackCardCase& k, std::ostream* os) { *os << k.name; }

class SalesPackCards : public testing::TestWithParam<PackCardCase> {};

TEST_P(SalesPackCards, ATapAsksTheStoreOnceAndAPaidAnswerGrantsThePack) {
  const PackCardCase& k = GetParam();
  ShopWindowGame s(allSalesCards);
  openForTaps(s);
  scrollButtonTo(s, k.card, 700);
  const MostPopularSaleButton* b = button(s, k.card);
  EXPECT_TRUE(s.t.g.drewText(packPriceText(k.pack)));
  const double gems = Co().Diamonds, multiplier = Co().PernamentMultiplier;
  s.t.g.tap(b->x, b->y);
  ASSERT_EQ(s.t.g.purchases().requests.size(), 1u);
  EXPECT_EQ(s.t.g.purchases().requests[0], packRow(k.pack)->productId);
  EXPECT_EQ(Co().Diamonds, gems) << "nothing before the store answers";
  s.t.g.answerPurchase(rt::PurchaseOutcome::purchased);
  s.t.g.step();
  EXPECT_EQ(Co().Diamonds, gems + k.gems);
  EXPECT_GT(Co().PernamentMultiplier, multiplier);
  EXPECT_EQ(s.t.g.purchases().requests.size(), 1u);
  EXPECT_EQ(s.count<CreditCardPopUp>(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shop, SalesPackCards,
    testing::Values(PackCardCase{"InfernoOffer", SalesCardId::infernoOffer, PackId::InfernoOffer, 1800},
                    PackCardCase{"MultiplierPack", SalesCardId::multiplierPack, PackId::MultiplierPack, 500},
                    PackCardCase{"TimeTravelPack", SalesCardId::timeTravelPack, PackId::TimeTravelPack, 500},
                    PackCardCase{"GigaPack", SalesCardId::gigaPack, PackId::GigaPack, 1500},
                    PackCardCase{"MegaPack", SalesCardId::megaPack, PackId::MegaPack, 3000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SalesCards, TheInfernoOfferBoughtFromItsCardRebuildsTheTabWithoutIt) {
  ShopWindowGame s;
  openForTaps(s);
  const MostPopularSaleButton* b = button(s, SalesCardId::infernoOffer);
  ASSERT_NE(b, nullptr);
  s.t.g.tap(b->x, b->y);
  s.t.g.answerPurchase(rt::PurchaseOutcome::purchased);
  s.t.g.step(ShopWindowGame::cardsPlaced);
  EXPECT_EQ(Co().InfernoOfferOn, 0);
  EXPECT_EQ(button(s, SalesCardId::infernoOffer), nullptr);
  EXPECT_EQ(s.count<MostPopularSale>(), 3);
  EXPECT_EQ(s.count<MostPopularSaleButton>(), 3);
  EXPECT_EQ(button(s, SalesCardId::multiplierPack)->y, 522 + 123) << "the next card takes the top slot";
}

struct BandCase {
  const char* name;
  SalesCardId card;   // one whose button the column's limits let reach fingerY
  double fingerY;     // where the button stands and is tapped
  bool early;         // tapped before the shop lets its buttons act
  bool heldByWindow;  // tapped while the daily-reward panel holds the shop
  bool buys;
};
void PrintTo(const BandCase& k, std::ostream* os) { *os << k.name; }

class SalesButtonBand : public testing::TestWithParam<BandCase> {};

TEST_P(SalesButtonBand, ActsOnlyInsideTheListsBandWhileTheShopWaits) {
  const BandCase& k = GetParam();
  ShopWindowGame s([](Controller& c) {
    allSalesCards(c);
    c.DailyRewardsUnlocked = 1;
  });
  if (k.early)
    s.open();
  else
    openForTaps(s);
  if (k.heldByWindow) {
    const DailyRewardsShopIcon& icon = *s.first<DailyRewardsShopIcon>();
    s.t.g.tap(icon.x, icon.y);
  }
  scrollButtonTo(s, k.card, k.fingerY);
  const MostPopularSaleButton* b = button(s, k.card);
  ASSERT_EQ(b->y, k.fingerY);
  s.t.g.tap(b->x, k.fingerY);
  EXPECT_EQ(s.t.g.purchases().requests.size(), k.buys ? 1u : 0u);
}

using enum SalesCardId;
INSTANTIATE_TEST_SUITE_P(
    Shop, SalesButtonBand,
    testing::Values(BandCase{"AboveTheBand", infernoOffer, 325, false, false, false},
                    BandCase{"AtTheBandsTop", infernoOffer, 330, false, false, true},
                    BandCase{"AtTheBandsBottom", timeTravelPack, 1130, false, false, true},
                    BandCase{"BelowTheBand", timeTravelPack, 1136, false, false, false},
                    BandCase{"BeforeTheShopLetsItsButtonsAct", gigaPack, 800, true, false, false},
                    BandCase{"UnderAWindowOverTheShop", gigaPack, 800, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct GoldCardCase {
  const char* name;
  double cardOn;
};
void PrintTo(const GoldCardCase& k, std::ostream* os) { *os << k.name; }

class GoldSalesCard : public testing::TestWithParam<GoldCardCase> {};

// The offer opens whether or not the card runs; a running card's offer has nothing to buy.
TEST_P(GoldSalesCard, ItsButtonOpensTheCardsOfferOverTheShop) {
  const GoldCardCase& k = GetParam();
  ShopWindowGame s([&](Controller& c) {
    allSalesCards(c);
    c.GoldCreditCardOn = k.cardOn;
    c.GoldCreditCardDays = k.cardOn ? 12 : 0;
    c.GoldCreditCardHours = k.cardOn ? 3 : 0;
    c.GoldCreditCardMins = k.cardOn ? 5 : 0;
  });
  openForTaps(s);
  const MostPopularSaleButton* b = button(s, SalesCardId::goldCreditCard);
  EXPECT_EQ(b->sprite_index, k.cardOn ? spr_goldCreditCardSaleOn : spr_goldCreditCardSaleBuy);
  EXPECT_EQ(s.t.g.drewText("12d 3h 5m "), k.cardOn == 1);
  s.t.g.tap(b->x, b->y);
  const CreditCardPopUp* offer = s.first<CreditCardPopUp>();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->placeID, GoldCardPlace::none);
  EXPECT_EQ(s.shop()->State, Focus::Busy);
  s.t.g.step(CreditCardPopUp::buttonsFrames + 2);
  EXPECT_EQ(s.count<CreditCardPopUpButton>(), k.cardOn ? 0 : 1);
  EXPECT_TRUE(s.t.g.purchases().requests.empty());
}

INSTANTIATE_TEST_SUITE_P(Shop, GoldSalesCard,
                         testing::Values(GoldCardCase{"CardNotRunning", 0}, GoldCardCase{"CardRunning", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Bought through its offer, the card's sales button turns to the running picture and its time.
TEST(SalesCards, TheGoldCardBoughtTurnsItsSalesButtonToTheTimeLeft) {
  ShopWindowGame s(allSalesCards);
  openForTaps(s);
  const MostPopularSaleButton* b = button(s, SalesCardId::goldCreditCard);
  s.t.g.tap(b->x, b->y);
  s.t.g.step(CreditCardPopUp::buttonsFrames + 2);
  const CreditCardPopUpButton* buy = s.first<CreditCardPopUpButton>();
  ASSERT_NE(buy, nullptr);
  ASSERT_TRUE(s.t.stepUntil([&] { return s.first<CreditCardPopUp>()->State == Focus::Wait; }, 120));
  s.t.g.tap(buy->x, buy->y);
  s.t.g.answerPurchase(rt::PurchaseOutcome::purchased);
  s.t.g.step();
  ASSERT_EQ(Co().GoldCreditCardOn, 1);
  EXPECT_EQ(b->sprite_index, spr_goldCreditCardSaleOn);
}

// A card that runs out while the tab shows it turns its button back to the offer's picture,
// which draws the price in place of the time.
TEST(SalesCards, TheGoldCardRunOutTurnsItsSalesButtonBack) {
  ShopWindowGame s([](Controller& c) {
    allSalesCards(c);
    c.GoldCreditCardOn = 1;  // in its last minute
    c.GoldCreditCardDays = c.GoldCreditCardHours = c.GoldCreditCardMins = 0;
  });
  openForTaps(s);
  const MostPopularSaleButton* b = button(s, SalesCardId::goldCreditCard);
  ASSERT_EQ(b->sprite_index, spr_goldCreditCardSaleOn);
  ASSERT_TRUE(s.t.stepUntil([] { return Co().GoldCreditCardOn == 0; }, 2 * 3600));
  EXPECT_EQ(b->sprite_index, spr_goldCreditCardSaleBuy);
}

}  // namespace
