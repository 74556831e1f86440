// The shop's chests tab: the four chests sold for gems through the chest offer panel, each
// opened at once with its gems spent in the same save; the free treasure chest that comes
// back on web time only; and the gold credit card's banner.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "../journey/web_clock_game.h"
#include "harness/timer_test_access.h"
#include "inventory/chests/chest_card.h"
#include "inventory/chests/chest_opening.h"
#include "inventory/chests/chest_price.h"
#include "inventory/chests/solo_chest_opening.h"
#include "presentation/sprite_table.h"
#include "presentation/toasts.h"
#include "shop/chests/free_treasure_chest.h"
#include "shop/chests/shop_chest_cards.h"
#include "shop/chests/vip_customer_tem.h"
#include "shop/instant_shop/instant_shop_tem.h"
#include "shop/offers/credit_card_popup.h"
#include "shop/window/shop_buttons.h"
#include "shop/window/shop_tem.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/state_test_support.h"
#include "tower/guests/play_controll.h"

namespace {

constexpr double buyX = ChestBuyIAPButton::placeX, buyY = ChestBuyIAPButton::placeY;

// A desktop play screen whose web clock the test answers, the shop open on its chests tab.
class ChestsTab {
 public:
  // The fields are set before restartPlay so that the new play screen starts from them, and the
  // caller's setup runs after the defaults so that it can override them. The timer is disarmed
  // after the restart, on the playControll that the test goes on with. The taps then go the
  // player's way, shop button first and tab second, with frames between for each screen to appear.
  explicit ChestsTab(const std::function<void(Controller&)>& setup = {}, bool online = true)
      : w(rt::osWindows, online) {
    Controller& c = Co();
    c.CompletedFirstTutorial = 1;
    c.ShopUnlocked = 1;
    c.ShowTopUI = 1;
    c.Money = 1000;
    c.MoneyMonada = 0;
    if (setup) setup(c);
    w.restartPlay();
    rt::TimerTestAccess::disarm(*w.g.world().first<playControll>(), playControll::arrivals);
    w.g.step(30);
    w.g.tap(boostersButton::homeX, boostersButton::homeY);
    w.g.step(5);
    w.g.tap(shopTabRow(ShopTab::chests)->buttonX, ShopTabRow::buttonY);
    w.g.step(5);
  }

  template <class T>
  T* first() {
    return w.g.world().first<T>();
  }
  // Looks the button up by idd, not by creation order. The chests tab must be showing and idd must
  // be 1 to 4, because the result is dereferenced without a check.
  chestBuyButton& slot(int idd) {
    chestBuyButton* out = nullptr;
    w.g.world().forEach<chestBuyButton>([&](chestBuyButton& b) {
      if (b.idd == idd) out = &b;
    });
    return *out;
  }
  // A slot tapped; steps until its offer panel has landed and shows its buy button.
  VipCustomerTem* openOffer(int idd) {
    w.g.tap(slot(idd).x, slot(idd).y);
    // The wait is capped at 120 frames so that a panel that never lands cannot hang the test. A
    // tap that opened nothing gives null, which the callers assert on or expect.
    for (int i = 0; i < 120 && !(first<ChestBuyIAPButton>() && first<ChestBuyIAPButton>()->visible); ++i)
      w.g.step();
    return first<VipCustomerTem>();
  }
  // Deals the chest on screen to its end, each card tapped away once it is open.
  void finishChest() {
    // A tap here takes two passes: the finger goes down on one frame and comes up on the next, and
    // the release is tested first so that a held finger is always lifted before another press. A
    // card not yet fully open is left alone. The 3000 frames only bound a chest that never ends.
    for (int i = 0; i < 3000 && (first<SoloChestOpening>() || first<ChestOpening>()); ++i) {
      const chestCard* card = first<chestCard>();
      if (w.g.world().fingerIsDown())
        w.g.world().fingerUp(360, 500);
      else if (card && card->CardFullyOpened == 1)
        w.g.world().fingerDown(360, 500);
      w.g.step();
    }
  }
  void tapFreeChest() {
    const FreeTreasureChest& card = *first<FreeTreasureChest>();
    w.g.tap(card.x, card.y);
  }
  // Reads the save file's text, not the live Controller, so a match shows that the value was
  // really written out.
  std::optional<std::string> saved(const std::string& key) { return savedText(w.g.saveFileText(), key); }

  WebClockGame w;
};

// The price is both the gems the player starts with and the price expected on the button, so a
// correct buy leaves exactly 0.
struct BuyCase {
  const char* name;
  int slot;
  ChestKind kind;
  double price;
  bool goldCard;
  const char* title;
};
void PrintTo(const BuyCase& k, std::ostream* os) { *os << k.name; }

class ChestBuy : public testing::TestWithParam<BuyCase> {};

// Exactly enough gems buy the chest; the gems and the chest being opened share one save, so
// a quit during the opening loses neither.
TEST_P(ChestBuy, SpendsItsGemPriceAndOpensAtOnce) {
  const BuyCase& k = GetParam();
  ChestsTab tab([&](Controller& c) {
    c.Diamonds = k.price;
    c.GoldCreditCardUnlocked = k.goldCard ? 1 : 0;
    c.GoldCreditCardOn = k.goldCard ? 1 : 0;
  });
  EXPECT_EQ(tab.slot(k.slot).price, k.price);
  VipCustomerTem* panel = tab.openOffer(k.slot);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->ChestType, k.kind);
  EXPECT_EQ(panel->ChestTitle, k.title);
  EXPECT_EQ(tab.first<shopTem>()->State, Focus::Busy);
  EXPECT_EQ(tab.first<ChestBuyIAPButton>()->price, k.price);
  tab.w.g.tap(buyX, buyY);
  EXPECT_EQ(Co().Diamonds, 0);
  SoloChestOpening* opening = tab.first<SoloChestOpening>();
  ASSERT_NE(opening, nullptr) << "opened at once";
  EXPECT_EQ(opening->ChestType, k.kind);
  // Both values are read from the file while the chest is still opening, before finishChest runs:
  // the spent gems and the pending kind must already be there together.
  EXPECT_EQ(tab.saved("Diamonds"), "0");
  EXPECT_EQ(tab.saved("PendingChest"), std::to_string(int(k.kind)));
  EXPECT_EQ(Co().SilverChestsOwned + Co().GoldChestsOwned + Co().DiamondChestsOwned, 0) << "none kept";
  tab.finishChest();
  tab.w.g.step(60);
  EXPECT_EQ(tab.first<VipCustomerTem>(), nullptr);
  EXPECT_EQ(tab.first<shopTem>()->State, Focus::Wait) << "the chest's end hands the shop back";
}

// The last row repeats the diamond slot with the gold card on: 2000 is halved to 1000, and 1000
// gems are then enough.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ChestBuy,
    testing::Values(BuyCase{"treasure", 1, ChestKind::Treasure, 200, false, "Treasure Chest"},
                    BuyCase{"silver", 2, ChestKind::Silver, 500, false, "Silver Chest"},
                    BuyCase{"gold", 3, ChestKind::Gold, 1000, false, "Gold Chest"},
                    BuyCase{"diamond", 4, ChestKind::Diamond, 2000, false, "Diamond Chest"},
                    BuyCase{"diamondWithTheGoldCard", 4, ChestKind::Diamond, 1000, true, "Diamond Chest"}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameter is the slot's idd. Range leaves out its end, so Range(1, 5) gives the slots 1 to
// 4.
class ChestOfferValue : public testing::TestWithParam<int> {};

// The panel promises the gold the opened chest grants, whatever the kind.
TEST_P(ChestOfferValue, EqualsTheGrantedGold) {
  ChestsTab tab([](Controller& c) {
    // More than the dearest chest's 2000, so the buy goes through for each slot.
    c.Diamonds = 5000;
    c.GoldChestCompoundMulti = 2;
  });
  VipCustomerTem* panel = tab.openOffer(GetParam());
  ASSERT_NE(panel, nullptr);
  // chestGold takes no kind, so the same amount is expected from all four slots.
  const TieredAmount gold = chestGold();
  EXPECT_EQ(panel->myPrice, gold.value);
  EXPECT_EQ(panel->myPriceMonada, gold.tier);
  EXPECT_EQ(panel->rewardText, tieredText(gold.value, gold.tier));
  // Copied before the buy, so that the later comparison does not read a panel that may be gone by
  // then.
  const TieredAmount shown{panel->myPrice, panel->myPriceMonada};
  tab.w.g.tap(buyX, buyY);
  tab.w.g.step(3);
  const SoloChestOpening* opening = tab.first<SoloChestOpening>();
  ASSERT_NE(opening, nullptr);
  EXPECT_EQ(opening->myPrice, shown.value) << "the gold the chest grants";
  EXPECT_EQ(opening->myPriceMonada, shown.tier);
}

std::string slotName(const testing::TestParamInfo<int>& info) {
  const char* names[] = {"treasure", "silver", "gold", "diamond"};
  // Slots count from 1 and the names from 0: slot 3 gives names[2], "gold".
  return names[info.param - 1];
}
INSTANTIATE_TEST_SUITE_P(EveryKind, ChestOfferValue, testing::Range(1, 5), slotName);

TEST(ChestOffer, TooFewGemsOpenTheInstantShopAndBuyNothing) {
  // One gem short of the silver chest's 500, the closest balance that must still be refused.
  ChestsTab tab([](Controller& c) { c.Diamonds = 499; });
  VipCustomerTem* panel = tab.openOffer(2);
  ASSERT_NE(panel, nullptr);
  tab.w.g.tap(buyX, buyY);
  EXPECT_EQ(Co().Diamonds, 499);
  EXPECT_EQ(tab.first<SoloChestOpening>(), nullptr);
  InstantShopTem* shop = tab.first<InstantShopTem>();
  ASSERT_NE(shop, nullptr);
  // Slot 2 is the silver chest, yet the place expected is goldChest, so this value does not tell
  // which kind was asked for.
  EXPECT_EQ(shop->placeID, InstantShopPlace::goldChest);
  EXPECT_EQ(panel->State, Focus::Busy);
  tab.w.g.step(10);
  tab.w.g.tap(InstantShopTem::closeX, InstantShopTem::closeY);
  // The close is not instant: the instant shop has to leave and give the focus back before the
  // panel can be checked for Wait.
  tab.w.g.step(31);
  EXPECT_EQ(tab.first<InstantShopTem>(), nullptr);
  EXPECT_EQ(panel->State, Focus::Wait) << "the panel takes taps again";
  EXPECT_NE(tab.first<VipCustomerTem>(), nullptr) << "and stays until closed";
}

TEST(ChestOffer, ClosedWithItsXHandsTheShopBack) {
  ChestsTab tab;
  VipCustomerTem* panel = tab.openOffer(1);
  ASSERT_NE(panel, nullptr);
  // The X is reached from the panel's own position, 304 to the right and 291 up, so the tap
  // follows the panel wherever it landed.
  tab.w.g.tap(panel->x + 304, panel->y - 291);
  EXPECT_GE(panel->Phase, temParent::exitRequested);
  // Stops on the first frame without the panel, so the Busy check below falls right at its end and
  // the 15 frames are counted from there.
  for (int i = 0; i < 200 && tab.first<VipCustomerTem>(); ++i) tab.w.g.step();
  EXPECT_EQ(tab.first<shopTem>()->State, Focus::Busy) << "not before 15 frames";
  tab.w.g.step(15);
  EXPECT_EQ(tab.first<shopTem>()->State, Focus::Wait);
}

// The free chest is taken once; the next good answer starts 59 minutes of web time, and
// the first answer later than that brings it back.
TEST(FreeChest, TakenOnceBackFiftyNineWebMinutesLater) {
  ChestsTab tab;
  tab.w.answer("2025-03-04 09:59:50");
  tab.w.g.step();
  EXPECT_EQ(tab.first<FreeTreasureChest>()->text, "Free");
  tab.tapFreeChest();
  const SoloChestOpening* opening = tab.first<SoloChestOpening>();
  ASSERT_NE(opening, nullptr);
  EXPECT_EQ(opening->ChestType, ChestKind::Treasure);
  EXPECT_EQ(Co().CanReceiveTreasureChest, 0);
  EXPECT_EQ(tab.saved("CanReceiveTreasureChest"), "0");
  EXPECT_EQ(tab.saved("PendingChest"), std::to_string(int(ChestKind::Treasure)));
  EXPECT_EQ(tab.first<DailyMaster>()->CanDrawTreasureChestTime, 0) << "no time until the next answer";
  // The first number is the seconds since the answer before: 09:59:50 plus 40 is 10:00:30. The 59
  // minutes run from this answer, not from the tap, which gives 10:59:30.
  tab.w.answerAfter(40, "2025-03-04 10:00:30");
  EXPECT_EQ(Co().FreeTreasureChestNextDate, at(2025, 3, 4, 10, 59, 30));
  EXPECT_EQ(tab.first<FreeTreasureChest>()->text, "59m ");
  tab.finishChest();
  tab.w.g.step(60);
  // The shop must be waiting again before the second tap. Otherwise the tap could fail just
  // because the shop is held, and would not show that the chest is spent.
  ASSERT_EQ(tab.first<shopTem>()->State, Focus::Wait);
  tab.tapFreeChest();
  EXPECT_EQ(tab.first<SoloChestOpening>(), nullptr) << "taken once";

  // 58 * 60 + 30 is 3510 seconds, which takes 10:00:30 to 10:59:00. The 30 seconds left are shown
  // as a whole minute, not as zero.
  tab.w.answerAfter(58 * 60 + 30, "2025-03-04 10:59:00");
  EXPECT_EQ(tab.first<FreeTreasureChest>()->text, "1m") << "under a minute left";
  tab.w.answerAfter(30, "2025-03-04 10:59:30");  // equal is not later
  EXPECT_EQ(Co().CanReceiveTreasureChest, 0);
  // One second past 10:59:30 is the first answer that is later than the stored date, so the chest
  // returns here.
  tab.w.answerAfter(1, "2025-03-04 10:59:31");
  EXPECT_EQ(Co().CanReceiveTreasureChest, 1);
  EXPECT_EQ(tab.first<FreeTreasureChest>()->text, "Free");
  tab.tapFreeChest();
  EXPECT_NE(tab.first<SoloChestOpening>(), nullptr) << "back again";
}

struct NoWebCase {
  const char* name;
  bool answered;  // a good answer came before the tap
  bool online;    // at the tap
};
void PrintTo(const NoWebCase& k, std::ostream* os) { *os << k.name; }

class FreeChestWithoutWebTime : public testing::TestWithParam<NoWebCase> {};

TEST_P(FreeChestWithoutWebTime, CannotBeTaken) {
  const NoWebCase& k = GetParam();
  ChestsTab tab;
  if (k.answered) tab.w.answer("2025-03-04 09:59:50");
  // Set after the answer, so that offlineAfterAnAnswer has had web time and then loses the
  // network. The tab itself is opened online in all the rows.
  tab.w.g.device().online = k.online;
  tab.w.g.step();
  tab.tapFreeChest();
  tab.w.g.step();
  EXPECT_EQ(tab.first<SoloChestOpening>(), nullptr);
  // The refused tap must not use the chest up: it stays available, the shop keeps its focus, and
  // one connection message appears.
  EXPECT_EQ(Co().CanReceiveTreasureChest, 1);
  EXPECT_EQ(tab.first<shopTem>()->State, Focus::Wait);
  EXPECT_EQ(tab.w.g.drewText("Offline"), !k.online);
  EXPECT_EQ(tab.w.g.drewText("Waiting"), k.online);  // online, but no web time yet
  EXPECT_EQ(tab.w.g.world().count<ConnectionErrorUI>(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, FreeChestWithoutWebTime,
                         testing::Values(NoWebCase{"beforeTheFirstAnswer", false, true},
                                         NoWebCase{"offlineAfterAnAnswer", true, false},
                                         NoWebCase{"offlineFromTheStart", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GoldCardBanner, ShownWhileTheCardIsOffersItAndHandsTheShopBack) {
  ChestsTab tab([](Controller& c) { c.GoldCreditCardUnlocked = 1; });
  GoldCard_ChestAD* banner = tab.first<GoldCard_ChestAD>();
  ASSERT_NE(banner, nullptr);
  // 100 lower than the 924 the same slot has when no banner is shown.
  EXPECT_EQ(tab.slot(1).y, 1024) << "the chests sit below the banner";
  // Full price, because the card is only on offer here and not yet running.
  EXPECT_EQ(tab.slot(1).price, 200);
  tab.w.g.tap(banner->x, banner->y);
  CreditCardPopUp* offer = tab.first<CreditCardPopUp>();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(tab.first<shopTem>()->State, Focus::Busy);
  // Aims at a chest the offer lies over. Without the shop being Busy, this tap would open a second
  // panel.
  tab.w.g.tap(tab.slot(2).x, tab.slot(2).y);
  EXPECT_EQ(tab.first<VipCustomerTem>(), nullptr) << "the chests wait under the offer";
  tab.w.g.step(3);
  offer->closePanel();
  tab.w.g.step(31);
  EXPECT_EQ(tab.first<shopTem>()->State, Focus::Wait);
}

TEST(GoldCardBanner, GoneOnceTheCardIsOwnedAndThePricesAreHalved) {
  ChestsTab tab([](Controller& c) {
    c.GoldCreditCardUnlocked = 1;
    c.GoldCreditCardOn = 1;
  });
  EXPECT_EQ(tab.first<GoldCard_ChestAD>(), nullptr);
  EXPECT_EQ(tab.slot(1).y, 924);
  // Half of 200, 500, 1000 and 2000, in slot order.
  const double halved[] = {100, 250, 500, 1000};
  for (int idd = 1; idd <= 4; ++idd) EXPECT_EQ(tab.slot(idd).price, halved[idd - 1]) << "slot " << idd;
  int badges = 0;
  // Each match adds 1, so the total is the number of discount badges on the frame last drawn: one
  // for each of the four slots.
  for (const auto& sp : tab.w.g.canvas().sprites) badges += sp.spr == spr_creditCardDiscountBlackUI;
  EXPECT_EQ(badges, 4);
}

}  // namespace
