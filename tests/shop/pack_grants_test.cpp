// What each pack grants once the store has sold it: gems to both counters, the permanent
// multiplier, its booster cards and the x50 bonus card, its offer ended, the thanks popup
// (not for the piggy-bank keys and the gold card), the booking of its euros.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "../inventory/chest_game.h"
#include "harness/game_harness.h"
#include "harness/saved_entries.h"
#include "harness/state_names.h"
#include "inventory/booster_kinds.h"
#include "inventory/chests/chest_kind.h"
#include "journey/left_row/left_side_icons.h"
#include "presentation/x_button2.h"
#include "shop/advert_game.h"
#include "shop/offers/inferno_offer_3x_ad.h"
#include "shop/packs/buy_pack.h"
#include "shop/packs/diamond_shooter_fx.h"
#include "shop/packs/make_money.h"
#include "shop/packs/purchase_thanks.h"
#include "shop/piggy_bank/piggy_bank_result.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/hud/diamond.h"
#include "tower/play/vegas.h"

namespace {

// One expected stack of five-minute booster cards: kind is the index into BoostHave5Min, count the
// number held after the purchase.
struct Cards {
  int kind;
  double count;
};

// One pack and the state expected after buying it in a freshly booted game. The gems are what the
// pack adds to the balance, while multiplier and euros are the final values. Where chests is 0 the
// chest kind has no effect, since each kind is then expected at 0.
struct GrantCase {
  const char* name;
  PackId pack;
  double gems, multiplier, euros;
  std::vector<Cards> fiveMinuteCards;
  ChestKind chest;
  double chests;
  bool thanks;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const GrantCase& k, std::ostream* os) { *os << k.name; }

class PackGrant : public ::testing::TestWithParam<GrantCase> {
 protected:
  PackGrant() { g.bootToPlay(); }
  // Requests the pack and has the store confirm it. The grant has run by the time this returns, so
  // callers can check the state at once.
  void buy(PackId id) {
    buyPack(id);
    g.answerPurchase(rt::PurchaseOutcome::purchased);
  }
  GameHarness g;
};

TEST_P(PackGrant, GrantsItsContentsAndTheBonusCard) {
  const GrantCase& k = GetParam();
  Controller& c = Co();
  // Both counters are read before the purchase, as the game may start with gems and only the
  // difference belongs to the pack.
  const double gems = c.Diamonds, gained = c.TotalGemsGained;
  buy(k.pack);
  EXPECT_EQ(c.Diamonds, gems + k.gems);
  EXPECT_EQ(c.TotalGemsGained, gained + k.gems);
  EXPECT_EQ(c.PernamentMultiplier, k.multiplier);
  EXPECT_EQ(c.TotalEURSpend, k.euros);
  // Goes through every kind, not just the listed ones, so a card granted by mistake fails as well:
  // MegaPack must give two X1000 and two X500 and leave the others at 0.
  for (int kind = 1; kind <= boosterKinds; ++kind) {
    double expected = 0;
    for (const Cards& cards : k.fiveMinuteCards)
      if (cards.kind == kind) expected = cards.count;
    EXPECT_EQ(c.BoostHave5Min[kind], expected) << "kind " << kind;
  }
  EXPECT_EQ(c.BoostHave10Min[X50], 1);
  // The row's owned is a pointer to the Controller member that counts this kind, so one loop
  // covers five separate fields.
  for (ChestKind kind :
       {ChestKind::Gift, ChestKind::Treasure, ChestKind::Silver, ChestKind::Gold, ChestKind::Diamond})
    EXPECT_EQ(c.*chestKindRow(kind).owned, kind == k.chest ? k.chests : 0) << "chest " << int(kind);
  EXPECT_EQ(g.world().count<PurchaseThanks>(), k.thanks ? 1 : 0);
  const std::string file = g.saveFileText();
  EXPECT_EQ(savedText(file, "BoostHave10Min5"), "1");
  // The cast to int matters: std::to_string on the double would give "27.000000", while the save
  // is expected to hold "27".
  EXPECT_EQ(savedText(file, "PernamentMultiplier"), std::to_string(int(k.multiplier)));
}

// The multipliers are results on a fresh game, so 1 means the pack left it alone. The names become
// part of the test names, where GoogleTest does not accept blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Packs, PackGrant,
    ::testing::Values(
        GrantCase{"GemPack1", PackId::GemPack1, 300, 1, 3, {}, ChestKind::Gold, 0, true},
        GrantCase{"StarterPack", PackId::StarterPack, 2400, 27, 6, {}, ChestKind::Gold, 1, true},
        GrantCase{"InfernoOffer", PackId::InfernoOffer, 1800, 3, 3, {{X100, 2}}, ChestKind::Gold, 0, true},
        GrantCase{"PiggyNormalKey", PackId::PiggyNormalKey, 0, 1, 4, {}, ChestKind::Gold, 0, false},
        GrantCase{"PiggyGoldKey", PackId::PiggyGoldKey, 0, 1, 7, {}, ChestKind::Gold, 0, false},
        GrantCase{
            "MultiplierPack", PackId::MultiplierPack, 500, 27, 8, {{X200, 1}}, ChestKind::Gold, 1, true},
        GrantCase{
            "TimeTravelPack", PackId::TimeTravelPack, 500, 99, 15, {{X500, 1}}, ChestKind::Diamond, 1, true},
        GrantCase{"GoldCreditCard", PackId::GoldCreditCard, 500, 1, 5, {}, ChestKind::Gold, 0, false},
        GrantCase{"GigaPack", PackId::GigaPack, 1500, 501, 50, {{X1000, 1}}, ChestKind::Diamond, 2, true},
        GrantCase{"MegaPack",
                  PackId::MegaPack,
                  3000,
                  999,
                  100,
                  {{X1000, 2}, {X500, 2}},
                  ChestKind::Diamond,
                  3,
                  true},
        GrantCase{"FireSale", PackId::FireSale, 300, 1, 1, {}, ChestKind::Gold, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The bank's gems and level before the key, then the gems paid out and the level reached.
struct PiggyKeyCase {
  const char* name;
  PackId key;
  double bank, level, payout, levelAfter;
};
void PrintTo(const PiggyKeyCase& k, std::ostream* os) { *os << k.name; }

class PiggyKey : public ::testing::TestWithParam<PiggyKeyCase> {};

// The payout is made and saved with the key's grant; the result shows it and showers gems.
TEST_P(PiggyKey, PaysTheBankWithItsBonusInTheGrantAndShowsIt) {
  const PiggyKeyCase& k = GetParam();
  GameHarness g;
  g.bootToPlay();
  Controller& c = Co();
  // The bank's state is set before the key is bought, because the payout is worked out from it
  // during the grant.
  c.PiggyBankUnlocked = 2;
  c.PiggyBankDiamonds = k.bank;
  c.PiggyBankLv = k.level;
  const double gems = c.Diamonds;
  buyPack(k.key);
  g.answerPurchase(rt::PurchaseOutcome::purchased);
  EXPECT_EQ(c.Diamonds, gems + k.payout);
  EXPECT_EQ(c.PiggyBankLv, k.levelAfter);
  // The broken bank starts again at 50 gems, not at 0.
  EXPECT_EQ(c.PiggyBankDiamonds, 50);
  const std::string file = g.saveFileText();
  EXPECT_EQ(savedText(file, "Diamonds"), std::to_string(int(gems + k.payout)));
  EXPECT_EQ(savedText(file, "PiggyBankDiamonds"), "50");
  const PiggyBankResult* result = g.world().first<PiggyBankResult>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->KeyID, k.key == PackId::PiggyGoldKey ? "GoldKey" : "NormalKey");
  g.step(PiggyBankResult::showFrames + 1);
  EXPECT_TRUE(g.drewText("+" + groupedWholeText(k.payout)));
  EXPECT_EQ(g.world().count<diamondShooterFX>(), 1);
  EXPECT_EQ(g.world().count<PurchaseThanks>(), 0);
}

// The expected payouts fit a bonus of 10% per level, doubled by the gold key: 250 at level 1 gives
// 250 + 25 = 275, and 1000 at level 2 gives (1000 + 200) * 2 = 2400. At level 5 the bonus is half,
// 600 + 300 = 900, and the level stays at 5.
INSTANTIATE_TEST_SUITE_P(
    Packs, PiggyKey,
    ::testing::Values(PiggyKeyCase{"NormalKeyAtTheIntroduction", PackId::PiggyNormalKey, 250, 1, 275, 2},
                      PiggyKeyCase{"GoldKeyOnAFullBank", PackId::PiggyGoldKey, 1000, 2, 2400, 3},
                      PiggyKeyCase{"NormalKeyAtTheTopLevel", PackId::PiggyNormalKey, 600, 5, 900, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// Reuses the booted game and buy() for tests without a table row. GetParam() must not be called in
// these tests, since TEST_F supplies no parameter.
class PackGrants : public PackGrant {
 protected:
  void thanksShowsAndGoes();
};

TEST_F(PackGrants, TheMultiplierIsReplacedOnceThenAddedTo) {
  // The starting multiplier is dropped by the first pack, giving 27 and not 28. Later packs add
  // theirs: 27 + 3 = 30, then 30 + 999 = 1029. The order of the steps therefore matters.
  const std::pair<PackId, double> steps[] = {
      {PackId::StarterPack, 27}, {PackId::InfernoOffer, 30}, {PackId::MegaPack, 1029}};
  for (const auto& [pack, after] : steps) {
    buy(pack);
    EXPECT_EQ(Co().PernamentMultiplier, after);
  }
  // The euros add up over the packs: 6 + 3 + 100.
  EXPECT_EQ(Co().TotalEURSpend, 109);
}

TEST_F(PackGrants, EachOfferEndsWithItsPack) {
  rt::World& w = g.world();
  Controller& c = Co();
  c.StarterPackOn = 1;
  // The icon and the banner are created by hand, so that the counts of 0 below show that the
  // purchase removed them.
  w.create<StarterPackIcon>(0, 0, 0);
  w.create<InfernoOffer_3xAD>(0, 0, 0);
  buy(PackId::StarterPack);
  EXPECT_EQ(c.StarterPackOn, 2);
  EXPECT_EQ(w.count<StarterPackIcon>(), 0);
  buy(PackId::InfernoOffer);
  EXPECT_EQ(c.InfernoOfferOn, 0);
  EXPECT_EQ(w.count<InfernoOffer_3xAD>(), 0);
  buy(PackId::FireSale);
  EXPECT_EQ(c.FireGemOfferOn1, 0);
  buy(PackId::GoldCreditCard);
  EXPECT_EQ(c.GoldCreditCardOn, 1);
  EXPECT_EQ(c.CreditCardElectricRegen, 2);  // the head-up display switched to the card
}

// Bought from its banner in the multiplier panel: the panel, its video button and its close
// button move down 80 px, its gem button stays.
TEST(InfernoOffer, BoughtInTheMultiplierPanelMovesItDown) {
  AdvertGame a;
  a.start([](Controller& c) {
    c.Total3xAdsWatched = 3;
    c.CanShow3xAdOffers = 1;
  });
  ASSERT_TRUE(a.openMultiplierPanel());
  a.g().step(5);
  const threeTimesTem& panel = *a.first<threeTimesTem>();
  const watchAdButton& video = *a.first<watchAdButton>();
  const goldAdMultiplierButton& gems = *a.first<goldAdMultiplierButton>();
  // Looked up through the panel's own id rather than as the first of its type, which could be
  // another window's close button.
  const X_Button2& close = *a.g().world().find<X_Button2>(panel.myXButton);
  // Copied as numbers, because the references above follow the live objects and will show the
  // moved positions after the purchase.
  const double panelY = panel.y, videoY = video.y, gemsY = gems.y, closeY = close.y;
  buyPack(PackId::InfernoOffer);
  a.g().answerPurchase(rt::PurchaseOutcome::purchased);
  a.g().step(5);
  EXPECT_EQ(panel.y, panelY + 80);
  EXPECT_EQ(video.y, videoY + 80);
  EXPECT_EQ(close.y, closeY + 80);
  EXPECT_EQ(gems.y, gemsY);
}

TEST_F(PackGrants, AShowerOfNShotsSendsNGemsOverTwoNFramesEachCountedOffTheCounter) {
  Co().Diamonds = 1000;
  Co().ShowTopUI = 1;  // the gem counter shows
  showerGems(10);
  // Collects the id of every gem seen so far, so gems that have already landed still count as
  // sent.
  std::set<rt::InstanceId> sent;
  for (int f = 1; f <= 20; ++f) {
    g.step();
    int flying = 0;
    g.world().forEach<Diamond>([&](const Diamond& d) {
      sent.insert(d.id);
      ++flying;
    });
    // The division drops the remainder, so a gem leaves on every second frame: none by frame 1,
    // one by frame 2, ten by frame 20.
    EXPECT_EQ(int(sent.size()), f / 2) << "frame " << f;
    EXPECT_EQ(gemsInFlight(), flying);
  }
  EXPECT_EQ(g.world().count<diamondShooterFX>(), 0);
  g.step();
  // The counter shows the balance less the gems still flying, so it reaches 1000 only when the
  // last one has landed.
  EXPECT_TRUE(g.drewText(groupedWholeText(1000 - gemsInFlight())));
}

// The gold card bought while a chest deals: the chest's banner turns from the offer to the
// active card two frames later.
TEST(GoldCreditCard, BoughtDuringAChestTurnsItsBannerToTheActiveCard) {
  ChestGame g([](Controller& c) { c.GoldCreditCardUnlocked = 1; });
  openChestNow(ChestKind::Treasure);
  ASSERT_NE(g.openCard(), nullptr);
  ChestOpening& chest = *g.first<ChestOpening>();
  // The offer banner must be running first, or finding it stopped after the purchase would prove
  // nothing.
  ASSERT_TRUE(chest.armed(ChestOpening::cardOfferBannerLoop));
  buyPack(PackId::GoldCreditCard);
  // Answered without the harness's answerPurchase so that exactly one frame, the one that grants,
  // runs before the countdown is read.
  g.t.g.purchases().answer(rt::PurchaseOutcome::purchased);
  g.step();
  EXPECT_FALSE(chest.armed(ChestOpening::cardOfferBannerLoop));
  EXPECT_EQ(chest.framesLeft(ChestOpening::cardActiveBannerLoop), 2);
  EXPECT_EQ(Co().GoldCreditCardOn, 1);
}

TEST_F(PackGrants, ANumberOutsideTheTableGrantsAndBooksNothing) {
  // The whole save text is compared at the end, so a change to any saved value would show.
  const std::string before = g.saveFileText();
  MakeMoney& m = *g.world().first<MakeMoney>();
  m.BuyId = 7;
  // Called directly, as buyPack asks the store for nothing when the number is outside the table.
  // The number must still be cleared to 0 afterwards.
  m.grantPack();
  g.step();
  EXPECT_EQ(m.BuyId, 0);
  EXPECT_EQ(Co().BoostHave10Min[X50], 0);
  EXPECT_EQ(g.world().count<PurchaseThanks>(), 0);
  EXPECT_EQ(g.saveFileText(), before);
}

TEST_F(PackGrants, TheThanksPopupShowsTwoFramesInAndSlidesOutWithoutTouchingTheFocus) {
  Co().CompletedFirstTutorial = 1;  // the first-play boxes would take the screen meanwhile
  g.world().restartScene();
  g.step();
  // Fetched after the restart, which rebuilds the scene's objects.
  Vegas& screen = *g.world().first<Vegas>();
  // Tried with the main screen both free and taken, since the popup must leave either state as it
  // found it. The second round starts clean because the helper returns only once the popup is
  // gone.
  for (const Focus focus : {Focus::Wait, Focus::Busy}) {
    SCOPED_TRACE(focus == Focus::Wait ? "Wait" : "Busy");
    screen.State = focus;
    thanksShowsAndGoes();
    EXPECT_EQ(screen.State, focus);
  }
}

void PackGrants::thanksShowsAndGoes() {
  buyPack(PackId::GemPack1);
  g.purchases().answer(rt::PurchaseOutcome::purchased);
  g.step();  // granted in this frame's reply phase
  PurchaseThanks* thanks = g.world().first<PurchaseThanks>();
  ASSERT_NE(thanks, nullptr);
  // The id is kept because the pointer must not be used once the popup is destroyed.
  const rt::InstanceId id = thanks->id;
  // Counted from the frame of the grant, the popup is still hidden after one more frame and
  // visible after two.
  g.step();
  EXPECT_FALSE(thanks->visible);
  g.step();
  EXPECT_TRUE(thanks->visible);
  EXPECT_EQ(thanks->RewardID, "x50");
  // The first visible frame has already passed, so this stops one frame before the popup is due to
  // leave.
  g.step(PurchaseThanks::shownFrames - 1);
  EXPECT_NE(thanks->Phase, temParent::exitRequested);
  g.step();
  // At least, not equal: the phase may move past the request within the same frame.
  EXPECT_GE(thanks->Phase, temParent::exitRequested);
  // The limit of 200 frames makes a popup that never leaves fail the check below instead of
  // hanging the test.
  for (int f = 0; f < 200 && g.world().exists(id); ++f) g.step();
  EXPECT_FALSE(g.world().exists(id));
}

}  // namespace
