// The fun sales: nine deals at 33 to 45 percent off with charm prices, drawn again when
// their period runs out in play or while away; their window, where each deal is bought once
// for exactly the price its card shows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "harness/reopened_game.h"
#include "inventory/booster_kinds.h"
#include "journey/left_row/left_side_icons.h"
#include "presentation/x_button2.h"
#include "shop/advert_game.h"
#include "shop/adverts/ad_manager.h"
#include "shop/instant_shop/instant_shop_tem.h"
#include "shop/payment/gem_price.h"
#include "shop/sales/fun_sales_tem.h"
#include "state/amount_text.h"
#include "state/state_test_support.h"

namespace {

// The items as the player is told about them, with their fun-sale base price.
const std::map<std::string, double> basePrices = {
    {"3xPMulti", 500},    {"9xPMulti", 1000},  {"27xPMulti", 2000},    {"TreasureChest", 200},
    {"SilverChest", 500}, {"GoldChest", 1000}, {"DiamondChest", 2000}, {"100xMulti", 250},
    {"200xMulti", 500},   {"500xMulti", 1000}, {"1000xMulti", 2000},
};

// A discount no draw gives: a slot still holding it was not drawn again.
constexpr double markDiscount = 7;

void setDeal(Controller& c, int slot, const std::string& item, double price, double bought = 0) {
  c.FunSaleSet[slot] = 1;
  c.FunSaleItemID[slot] = item;
  c.FunSaleDiscount[slot] = markDiscount;
  c.FunSaleFinalPrice[slot] = price;
  c.ItemBought[slot] = bought;
}

void allDealsSet(Controller& c) {
  for (int s = 1; s <= funSaleSlots; ++s) setDeal(c, s, "SilverChest", 279);
}

// The deal is one known item, 33..45 percent off, at the charm price of its discounted
// base, and the save holds it.
void expectFreshDeal(GameHarness& g, int slot) {
  SCOPED_TRACE("slot " + std::to_string(slot));
  const Controller& c = Co();
  EXPECT_EQ(c.FunSaleSet[slot], 1);
  EXPECT_EQ(c.ItemBought[slot], 0);
  ASSERT_EQ(basePrices.count(c.FunSaleItemID[slot]), 1u) << c.FunSaleItemID[slot];
  const double d = c.FunSaleDiscount[slot], p = c.FunSaleFinalPrice[slot];
  EXPECT_TRUE(d >= 33 && d <= 45 && d == std::floor(d)) << d;
  EXPECT_EQ(p, charmPrice(std::round(basePrices.at(c.FunSaleItemID[slot]) * (100 - d) / 100)));
  EXPECT_TRUE(p >= 149 && p <= 1349) << p;
  auto saved = fileEntries(g.saveFileText());
  const std::string n = std::to_string(slot);
  EXPECT_EQ(saved["FunSaleItemID" + n], c.FunSaleItemID[slot]);
  EXPECT_EQ(saved["FunSaleFinalPrice" + n], realText(p));
}

// A phone's play screen with the fun sales unlocked and their button in the row.
class FunSaleWindow : public ::testing::Test {
 protected:
  void start(const std::function<void(Controller&)>& setup = {}) {
    a.start([&](Controller& c) {
      c.FunSalesUnLocked = 1;
      c.FunSalesHours = 1;
      c.FunSalesMins = 30;
      if (setup) setup(c);
    });
    ASSERT_TRUE(a.t.stepUntil([&] { return button() && button()->visible; }, 200));
  }
  GameHarness& g() { return a.g(); }
  FunSalesButton* button() { return a.first<FunSalesButton>(); }
  funSalesTem* window() { return a.first<funSalesTem>(); }
  // The window opened from its button, once its cards have placed themselves.
  void openWindow() {
    g().tap(button()->x, button()->y);
    ASSERT_TRUE(a.t.stepUntil([&] { return card(funSaleSlots) && card(funSaleSlots)->visible; }, 60));
  }
  funSaleCard* card(int slot) {
    funSaleCard* found = nullptr;
    g().world().forEach<funSaleCard>([&](funSaleCard& k) {
      if (k.idd == slot) found = &k;
    });
    return found;
  }
  void tapCard(int slot) { g().tap(card(slot)->x, card(slot)->y); }

  AdvertGame a;
};

}  // namespace

// Over many seeds the button's placing draws all nine deals; a deal already drawn keeps its
// item, price and bought mark. All thirteen discounts occur.
TEST_F(FunSaleWindow, TheButtonDrawsEveryEmptySlotAndKeepsTheOthers) {
  std::set<double> discounts;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    g().platform().random->seed(seed);
    start([](Controller& c) {
      for (int s = 1; s <= funSaleSlots; ++s) c.FunSaleSet[s] = 0;
      setDeal(c, 4, "GoldChest", 649, 1);
    });
    for (int s = 1; s <= funSaleSlots; ++s) {
      if (s == 4) continue;
      expectFreshDeal(g(), s);
      discounts.insert(Co().FunSaleDiscount[s]);
    }
    EXPECT_EQ(Co().FunSaleItemID[4], "GoldChest");
    EXPECT_EQ(Co().FunSaleFinalPrice[4], 649);
    EXPECT_EQ(Co().ItemBought[4], 1);
  }
  EXPECT_EQ(discounts.size(), 13u);
}

// The window holds the play screen and shows the nine cards in their grid with the time
// left; its close button hands the play screen back 15 frames later.
TEST_F(FunSaleWindow, TheWindowShowsTheNineDealsAndHandsThePlayScreenBack) {
  start([](Controller& c) {
    allDealsSet(c);
    setDeal(c, 5, "200xMulti", 349);
    c.FunSaleDiscount[5] = 35;
    c.FunSalesHours = 1;
    c.FunSalesMins = 5;
  });
  openWindow();
  EXPECT_EQ(a.t.screen().State, Focus::Busy);
  EXPECT_EQ(g().world().count<funSaleCard>(), funSaleSlots);
  EXPECT_EQ(card(1)->x, 140);
  EXPECT_EQ(card(1)->y, 335 + Co().TheNotchY);
  EXPECT_EQ(card(5)->x, 360);
  EXPECT_EQ(card(5)->y, 615 + Co().TheNotchY);
  EXPECT_EQ(card(9)->x, 580);
  EXPECT_EQ(card(9)->y, 895 + Co().TheNotchY);
  g().step();
  EXPECT_TRUE(g().drewText("1h 5m "));
  EXPECT_TRUE(g().drewText("35%"));
  EXPECT_TRUE(g().drewText("Off"));
  EXPECT_TRUE(g().drewText("349"));
  EXPECT_TRUE(g().drewText("Booster"));
  Co().FunSalesMins = 0;
  g().step();
  EXPECT_TRUE(g().drewText("1h "));

  const X_Button2* close = a.first<X_Button2>();
  ASSERT_NE(close, nullptr);
  g().tap(close->x, close->y);
  EXPECT_EQ(window(), nullptr);
  EXPECT_EQ(g().world().count<funSaleCard>(), 0);
  g().step(13);
  EXPECT_EQ(a.t.screen().State, Focus::Busy);
  g().step(3);
  EXPECT_EQ(a.t.screen().State, Focus::Wait);
}

struct DealCase {
  const char* name;
  const char* item;
  double price;
  bool goldCard;
  double charged;
  std::function<double()> granted;  // the count the deal adds one item to
  double grantedBy;
};
void PrintTo(const DealCase& k, std::ostream* os) { *os << k.name; }

class FunSaleDeal : public FunSaleWindow, public testing::WithParamInterface<DealCase> {};

// A deal charges the price its card shows, gives its item once and is saved bought at once;
// a second tap on it does nothing and the window stays open.
TEST_P(FunSaleDeal, ChargesWhatItShowsAndGrantsOnce) {
  const DealCase& k = GetParam();
  start([&](Controller& c) {
    allDealsSet(c);
    setDeal(c, 2, k.item, k.price);
    c.Diamonds = 5000;
    c.GoldCreditCardOn = k.goldCard ? 1 : 0;
    c.PernamentMultiplier = 1;
  });
  openWindow();
  EXPECT_EQ(card(2)->TruePrice, k.charged);
  g().step();
  EXPECT_TRUE(g().drewText(realText(k.charged)));
  const double before = k.granted();
  tapCard(2);
  EXPECT_EQ(Co().Diamonds, 5000 - k.charged);
  EXPECT_EQ(k.granted(), before + k.grantedBy);
  EXPECT_EQ(Co().ItemBought[2], 1);
  auto saved = fileEntries(g().saveFileText());
  EXPECT_EQ(saved["ItemBought2"], "1");
  EXPECT_EQ(std::stod(saved["Diamonds"]), 5000 - k.charged);
  g().step(10);
  tapCard(2);
  EXPECT_EQ(Co().Diamonds, 5000 - k.charged);
  EXPECT_EQ(k.granted(), before + k.grantedBy);
  EXPECT_NE(window(), nullptr);
  EXPECT_EQ(Co().ItemBought[1], 0);
}

INSTANTIATE_TEST_SUITE_P(FunSales, FunSaleDeal,
                         testing::Values(DealCase{"treasureChest", "TreasureChest", 149, false, 149,
                                                  [] { return Co().GoldChestsOwned; }, 1},
                                         DealCase{"treasureChestHalvedByTheGoldCard", "TreasureChest", 149,
                                                  true, 75, [] { return Co().GoldChestsOwned; }, 1},
                                         DealCase{"diamondChest", "DiamondChest", 1249, false, 1249,
                                                  [] { return Co().DiamondChestsOwned; }, 1},
                                         DealCase{"boosterCard", "100xMulti", 169, false, 169,
                                                  [] { return Co().BoostHave5Min[X100]; }, 1},
                                         DealCase{"permanentMultiplier", "9xPMulti", 649, false, 649,
                                                  [] { return Co().PernamentMultiplier; }, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

// Too few gems open the instant gem shop over the window, which it holds and gives back
// when closed; the deal stays unbought and nothing is charged.
TEST_F(FunSaleWindow, TooFewGemsOpenTheInstantShopOverTheWindow) {
  start([](Controller& c) {
    allDealsSet(c);
    c.Diamonds = 100;
  });
  openWindow();
  tapCard(3);
  const InstantShopTem* shop = a.first<InstantShopTem>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->placeID, InstantShopPlace::funSales);
  g().step(3);
  EXPECT_EQ(window()->State, Focus::Busy);
  EXPECT_EQ(Co().Diamonds, 100);
  EXPECT_EQ(Co().ItemBought[3], 0);
  a.first<InstantShopTem>()->closePanel();
  g().step(31);
  EXPECT_EQ(window()->State, Focus::Wait);
}

// Past 0 h 0 min of play the nine deals are drawn again, bought ones included; an open window
// is replaced by exactly one fresh window after the instant shop over it is closed.
TEST_F(FunSaleWindow, ThePeriodsEndInPlayDrawsNewDealsIntoOneFreshWindow) {
  start([](Controller& c) {
    allDealsSet(c);
    c.ItemBought[6] = 1;
    c.FunSalesHours = 0;
    c.FunSalesMins = 0;
    c.Diamonds = 0;
  });
  openWindow();
  tapCard(1);
  ASSERT_NE(a.first<InstantShopTem>(), nullptr);
  AdManager& manager = *a.first<AdManager>();
  g().step(manager.framesLeft(AdManager::tickFunSales));
  EXPECT_EQ(Co().FunSalesHours, 1);
  EXPECT_EQ(Co().FunSalesMins, 59);
  for (int s = 1; s <= funSaleSlots; ++s) {
    EXPECT_NE(Co().FunSaleDiscount[s], markDiscount) << s;
    expectFreshDeal(g(), s);
  }
  EXPECT_EQ(a.first<InstantShopTem>(), nullptr);
  EXPECT_EQ(g().world().count<funSalesTem>(), 1);
  ASSERT_TRUE(a.t.stepUntil([&] { return card(funSaleSlots) && card(funSaleSlots)->visible; }, 60));
  EXPECT_EQ(g().world().count<funSaleCard>(), funSaleSlots);
  EXPECT_EQ(g().world().count<X_Button2>(), 1);
  g().step(40);  // past the shop's hand-back
  EXPECT_EQ(a.t.screen().State, Focus::Busy);
  EXPECT_EQ(window()->State, Focus::Wait);
  EXPECT_EQ(card(1)->TruePrice, Co().FunSaleFinalPrice[1]);
}

class FunSalesAway : public ReopenedGame {
 protected:
  // The first run: the fun sales unlocked with every deal drawn, 1 h 30 min left.
  void firstRun() {
    GameHarness& g = open(0);
    Controller& c = Co();
    c.FunSalesUnLocked = 1;
    c.FunSalesHours = 1;
    c.FunSalesMins = 30;
    allDealsSet(c);
    c.ItemBought[2] = 1;
    c.Saving();
    g.step(5);
  }
};

struct FunSalesAwayCase {
  const char* name;
  double away;
  bool redrawn;
};
void PrintTo(const FunSalesAwayCase& k, std::ostream* os) { *os << k.name; }

class FunSalesBack : public FunSalesAway, public testing::WithParamInterface<FunSalesAwayCase> {};

// Back after the period ran out, the deals are drawn anew with a fresh period; back with the
// clock set back, the period and the deals are as they were left.
TEST_P(FunSalesBack, TimeAwayEndsThePeriodAndAClockSetBackPaysNothing) {
  const FunSalesAwayCase& k = GetParam();
  firstRun();
  GameHarness& g = open(k.away);
  stepPastTimeAwayHandOut();
  g.step(10);
  const Controller& c = Co();
  if (k.redrawn) {
    EXPECT_EQ(c.FunSalesHours, 1);
    EXPECT_EQ(c.FunSalesMins, 59);
    for (int s = 1; s <= funSaleSlots; ++s) expectFreshDeal(g, s);
  } else {
    EXPECT_EQ(c.FunSalesHours * 60 + c.FunSalesMins, 90);
    EXPECT_EQ(c.ItemBought[2], 1);
    for (int s = 1; s <= funSaleSlots; ++s) EXPECT_EQ(c.FunSaleDiscount[s], markDiscount) << s;
  }
}

INSTANTIATE_TEST_SUITE_P(FunSales, FunSalesBack,
                         testing::Values(FunSalesAwayCase{"threeHoursAway", 3 * 3600, true},
                                         FunSalesAwayCase{"clockSetBackADay", -86400, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DamagedDealCase {
  const char* name;
  const char* key;
  const char* value;
};
void PrintTo(const DamagedDealCase& k, std::ostream* os) { *os << k.name; }

class DamagedDeal : public FunSalesAway, public testing::WithParamInterface<DamagedDealCase> {};

// A saved deal with an item no sale has, a price that cannot be charged or a bought mark
// that is neither is drawn anew when the game opens; the other deals stay as saved, and the
// new deal sells for the price it shows.
TEST_P(DamagedDeal, IsDrawnAgainAndSellsAtItsShownPrice) {
  firstRun();
  std::string text = game->saveFileText();
  const std::string path = game->saveFilePath();
  game.reset();
  const std::string key = std::string(GetParam().key) + "=";
  const size_t at = text.find(key);
  ASSERT_NE(at, std::string::npos) << key;
  text.replace(at, text.find('\n', at) - at, key + GetParam().value);
  writeRawFile(path, text);

  GameHarness& g = open(0);
  g.step(30);
  const Controller& c = Co();
  expectFreshDeal(g, 4);
  for (int s : {1, 2, 3, 5, 9}) EXPECT_EQ(c.FunSaleDiscount[s], markDiscount) << s;
  EXPECT_EQ(c.ItemBought[2], 1);
}

INSTANTIATE_TEST_SUITE_P(FunSales, DamagedDeal,
                         testing::Values(DamagedDealCase{"unknownItem", "FunSaleItemID4", "\"Bogus\""},
                                         DamagedDealCase{"negativePrice", "FunSaleFinalPrice4", "-349"},
                                         DamagedDealCase{"priceNotANumber", "FunSaleFinalPrice4", "abc"},
                                         DamagedDealCase{"fractionalPrice", "FunSaleFinalPrice4", "349.5"},
                                         DamagedDealCase{"boughtMarkNeither", "ItemBought4", "0.5"}),
                         [](const auto& info) { return std::string(info.param.name); });
