// The super sale: three items at 80 to 85 percent off with a charm price, renewed after 30
// minutes of play and after each purchase; its banner inside the panels that host it, and
// the purchase through its button.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "growth/building/build_window.h"
#include "growth/building/green_build_tab.h"
#include "inventory/chests/chest_kind.h"
#include "presentation/toasts.h"
#include "presentation/x_button2.h"
#include "shop/advert_game.h"
#include "shop/chests/vip_customer_tem.h"
#include "shop/instant_shop/instant_shop_tem.h"
#include "shop/payment/gem_price.h"
#include "shop/sales/super_sale.h"
#include "shop/sales/super_sale_ad.h"
#include "shop/window/shop_tem.h"
#include "state/state_test_support.h"
#include "tower/offline/idle_manager.h"

namespace {

// The items as the player is told about them, with their super-sale base price.
const std::map<std::string, double> basePrices = {
    {"3xPMulti", 500},    {"9xPMulti", 1000},  {"27xPMulti", 2000},    {"TreasureChest", 200},
    {"SilverChest", 500}, {"GoldChest", 1000}, {"DiamondChest", 2000}, {"100xMulti", 500},
    {"200xMulti", 1000},  {"500xMulti", 2000}, {"1000xMulti", 3000},
};

std::array<std::string, 3> saleItems() {
  const Controller& c = Co();
  return {c.SuperSaleItemID[1], c.SuperSaleItemID[2], c.SuperSaleItemID[3]};
}

void setSale(Controller& c, const std::array<std::string, 3>& items, double price) {
  c.SuperSaleUnlocked = 1;
  c.SuperSaleSet = 1;
  c.SuperSaleMins = 12;
  c.SuperSaleSecs = 30;
  for (int i = 0; i < 3; ++i) c.SuperSaleItemID[i + 1] = items[i];
  c.TotalPackPrice = price;
  c.TotalDiscount = 85;
}

// A phone's play screen with the super sale on and the inferno offer off, so every host that
// picks a banner picks this one.
class SuperSaleOffer : public ::testing::Test {
 protected:
  void start(const std::function<void(Controller&)>& setup = {}) {
    a.start([&](Controller& c) {
      c.SuperSaleUnlocked = 1;
      c.InfernoOfferOn = 0;
      c.CanShow3xAdOffers = 1;
      if (setup) setup(c);
    });
  }
  GameHarness& g() { return a.g(); }
  template <class T>
  T* first() {
    return a.first<T>();
  }
  // The banner and its button once they have placed and shown themselves.
  SuperSaleBuyButton* shownButton() {
    EXPECT_TRUE(a.t.stepUntil(
        [&] { return first<SuperSaleBuyButton>() && first<SuperSaleBuyButton>()->visible; }, 200));
    return first<SuperSaleBuyButton>();
  }
  void tapBuy() {
    const SuperSaleBuyButton* b = first<SuperSaleBuyButton>();
    ASSERT_NE(b, nullptr);
    g().tap(b->x, b->y);
  }

  AdvertGame a;
};

}  // namespace

struct CharmCase {
  const char* name;
  double price, charm;
};
void PrintTo(const CharmCase& c, std::ostream* os) { *os << c.name; }

class CharmRounding : public testing::TestWithParam<CharmCase> {};

// The last digit becomes 9, then a tens digit below 4 is raised to 4, both read first.
TEST_P(CharmRounding, EndsInNineWithTensOfFourOrMore) {
  EXPECT_EQ(charmPrice(GetParam().price), GetParam().charm);
}

INSTANTIATE_TEST_SUITE_P(
    SalePrices, CharmRounding,
    testing::Values(CharmCase{"ninetyIsTheLowestSale", 90, 99}, CharmCase{"aHundred", 100, 149},
                    CharmCase{"lastDigitOnly", 1536, 1549}, CharmCase{"theHighestSale", 1800, 1849},
                    CharmCase{"aCharmPriceStays", 149, 149}, CharmCase{"aNineWithLowTens", 129, 149},
                    CharmCase{"tensThreeRaisedByTen", 135, 149}, CharmCase{"tensFourKept", 142, 149},
                    CharmCase{"tensZeroInThousands", 1005, 1049}, CharmCase{"highTensKept", 977, 979}),
    [](const auto& info) { return std::string(info.param.name); });

struct SalePriceCase {
  const char* name;
  double base, percentOff, price;
};
void PrintTo(const SalePriceCase& c, std::ostream* os) { *os << c.name; }

class SuperSalePrice : public testing::TestWithParam<SalePriceCase> {};

// The discounted base goes to the nearest whole gem before the charm rounding: a half or
// more rounds up, into the next tens where the charm rounding no longer hides it.
TEST_P(SuperSalePrice, RoundsTheDiscountedBaseToTheNearestGemThenCharms) {
  EXPECT_EQ(superSalePrice(GetParam().base, GetParam().percentOff), GetParam().price);
}

INSTANTIATE_TEST_SUITE_P(SalePrices, SuperSalePrice,
                         testing::Values(SalePriceCase{"threeTreasureChestsAtTheDeepest", 600, 85, 99},
                                         SalePriceCase{"theDearestAtTheLeast", 9000, 80, 1849},
                                         SalePriceCase{"aHalfRoundsUpIntoTheNextTens", 330, 85, 59},
                                         SalePriceCase{"aHalfRoundsUpIntoTheNextHundred", 1330, 85, 249},
                                         SalePriceCase{"aboveAHalfRoundsUp", 499, 80, 149},
                                         SalePriceCase{"belowAHalfRoundsDown", 246, 80, 49}),
                         [](const auto& info) { return std::string(info.param.name); });

// Over many seeds: every sale holds three known items, 80..85 percent off, and the price is
// the rounded discounted sum, charm-rounded, between 99 and 1849; all six discounts occur.
TEST_F(SuperSaleOffer, EachDrawIsThreeItemsAtEightyToEightyFiveOffWithACharmPrice) {
  std::set<double> discounts;
  std::set<std::string> items;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    g().platform().random->seed(seed);
    start([](Controller& c) { c.SuperSaleSet = 0; });
    const Controller& c = Co();
    ASSERT_EQ(c.SuperSaleSet, 1);
    EXPECT_EQ(c.SuperSaleMins * 60 + c.SuperSaleSecs, 29 * 60 + 59 - a.t.framesIn() / 60);
    double base = 0;
    for (const std::string& id : saleItems()) {
      ASSERT_EQ(basePrices.count(id), 1u) << id;
      base += basePrices.at(id);
      items.insert(id);
    }
    const double d = c.TotalDiscount;
    EXPECT_TRUE(d >= 80 && d <= 85 && d == std::floor(d)) << d;
    discounts.insert(d);
    const double price = c.TotalPackPrice;
    EXPECT_EQ(price, charmPrice(std::round(base * (100 - d) / 100)));
    EXPECT_TRUE(price >= 99 && price <= 1849) << price;
    EXPECT_EQ(std::fmod(price, 10), 9);
    EXPECT_GE(std::fmod(std::floor(price / 10), 10), 4);
    EXPECT_EQ(savedNumber(g().saveFileText(), "TotalPackPrice"), price);
    EXPECT_EQ(fileEntries(g().saveFileText())["SuperSaleItemID1"], c.SuperSaleItemID[1]);
  }
  EXPECT_EQ(discounts.size(), 6u);
  EXPECT_GE(items.size(), 8u);
}

// A sale lasts 1800 seconds of play: at 0m 0s its time text is empty for a second, then the
// next tick draws a new sale at 29:59 and saves it.
TEST_F(SuperSaleOffer, ThirtyMinutesOfPlayEndTheSaleAndDrawTheNext) {
  start([](Controller& c) { c.SuperSaleSet = 0; });
  ASSERT_TRUE(a.t.stepUntil([&] { return Co().SuperSaleSecs == 58; }, 120));
  const long tick = g().world().frame();  // 29m 58s left from this frame
  const double first = Co().TotalDiscount;
  Co().TotalDiscount = 0;                // a mark that only a new draw replaces
  ASSERT_TRUE(a.openMultiplierPanel());  // the sale counts under a panel too
  g().step(int(tick + (29 * 60 + 58) * 60 - g().world().frame()));
  EXPECT_EQ(Co().SuperSaleMins, 0);
  EXPECT_EQ(Co().SuperSaleSecs, 0);
  g().step(59);
  EXPECT_EQ(Co().SuperSaleSecs, 0);
  EXPECT_EQ(Co().TotalDiscount, 0);
  g().step();
  EXPECT_EQ(Co().SuperSaleSet, 1);
  EXPECT_EQ(Co().SuperSaleMins, 29);
  EXPECT_EQ(Co().SuperSaleSecs, 59);
  EXPECT_GE(Co().TotalDiscount, 80) << "was " << first;
  EXPECT_EQ(savedNumber(g().saveFileText(), "SuperSaleMins"), 29);
}

// The banner's time text drops the parts at 0, and is empty at 0m 0s.
TEST_F(SuperSaleOffer, TheBannerShowsTheTimeLeftWithoutPartsAtZero) {
  struct Case {
    double mins, secs;
    const char* text;
  };
  start([](Controller& c) { setSale(c, {"TreasureChest", "GoldChest", "100xMulti"}, 299); });
  ASSERT_TRUE(a.openMultiplierPanel());
  ASSERT_NE(shownButton(), nullptr);
  for (const Case& k : {Case{12, 5, "12m 5s "}, Case{3, 0, "3m "}, Case{0, 40, "40s "}}) {
    Co().SuperSaleMins = k.mins;
    Co().SuperSaleSecs = k.secs;
    g().step();
    EXPECT_TRUE(g().drewText(k.text)) << k.text;
  }
  EXPECT_TRUE(g().drewText("85%"));
  EXPECT_TRUE(g().drewText("Off"));
  EXPECT_TRUE(g().drewText("Treasure"));
  EXPECT_TRUE(g().drewText("Gold"));
  EXPECT_TRUE(g().drewText("Booster"));
  EXPECT_TRUE(g().drewText("299"));
}

// Time away does not count: an hour away with the sale at 20m 0s leaves it where play left it.
TEST_F(SuperSaleOffer, TimeAwayDoesNotShortenTheSale) {
  start([](Controller& c) {
    setSale(c, {"SilverChest", "SilverChest", "SilverChest"}, 249);
    c.SuperSaleMins = 20;
    c.SuperSaleSecs = 0;
  });
  const long from = g().world().frame();
  g().advanceClock(3600);
  g().step(600);
  ASSERT_NE(first<IdleManager>(), nullptr);  // the absence was seen
  const double played = std::floor((g().world().frame() - from) / 60.0);
  EXPECT_EQ(Co().SuperSaleSet, 1);
  EXPECT_GE(Co().SuperSaleMins * 60 + Co().SuperSaleSecs, 20 * 60 - played - 1);
  EXPECT_EQ(saleItems()[0], "SilverChest");
}

enum class Host { multiplierPanel, buildWindow, chestOffer };

struct HostCase {
  const char* name;
  const char* place;
  Host host;
};
void PrintTo(const HostCase& c, std::ostream* os) { *os << c.name; }

class SaleBannerHost : public SuperSaleOffer, public testing::WithParamInterface<HostCase> {
 protected:
  // Opens the host; returns its y at rest.
  double openHost() {
    switch (GetParam().host) {
      case Host::multiplierPanel:
        EXPECT_TRUE(a.openMultiplierPanel());
        return first<threeTimesTem>()->y + 600;
      case Host::buildWindow: {
        greenBuildTab* tab = first<greenBuildTab>();
        EXPECT_NE(tab, nullptr);
        if (tab) g().tap(tab->x, tab->y);
        return 957;
      }
      case Host::chestOffer:
        g().world().create<VipCustomerTem>(VipCustomerTem::startX, VipCustomerTem::startY, 0)->ChestType =
            ChestKind::Silver;
        EXPECT_TRUE(a.t.stepUntil([&] { return first<ChestBuyIAPButton>() != nullptr; }, 200));
        return VipCustomerTem::restY + 565;
    }
    return 0;
  }
  void closeHost() {
    const X_Button2* close = first<X_Button2>();
    ASSERT_NE(close, nullptr);
    g().tap(close->x, close->y);
  }
};

// The host shows one super-sale banner at its place with the buy button 122 px below it,
// and takes both away when it closes.
TEST_P(SaleBannerHost, ShowsTheBannerAtItsPlaceAndRemovesItOnClose) {
  start([](Controller& c) {
    c.Money = 1e9;
    c.TotalAdsIHaveWatched = 3;
    setSale(c, {"DiamondChest", "9xPMulti", "500xMulti"}, 1049);
  });
  const double bannerY = openHost();
  const SuperSaleBuyButton* button = shownButton();
  ASSERT_NE(button, nullptr);
  const SuperSaleAd* banner = first<SuperSaleAd>();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(g().world().count<SuperSaleAd>(), 1);
  EXPECT_EQ(banner->placeID, GetParam().place);
  EXPECT_TRUE(banner->visible);
  EXPECT_EQ(banner->x, 360);
  EXPECT_EQ(banner->y, bannerY);
  EXPECT_EQ(button->y, bannerY + 122);
  EXPECT_EQ(banner->ItemTitle, (std::array<std::string, 3>{"Diamond", "Permanent", "Booster"}));
  EXPECT_EQ(banner->IsBooster, (std::array<bool, 3>{false, false, true}));
  g().step();
  EXPECT_TRUE(g().drewText("1049"));
  closeHost();
  g().step();
  EXPECT_EQ(g().world().count<SuperSaleAd>(), 0);
  EXPECT_EQ(g().world().count<SuperSaleBuyButton>(), 0);
}

INSTANTIATE_TEST_SUITE_P(SuperSale, SaleBannerHost,
                         testing::Values(HostCase{"multiplierPanel", "3xAdTem", Host::multiplierPanel},
                                         HostCase{"buildWindow", "Build", Host::buildWindow},
                                         HostCase{"chestOffer", "GoldChestAd", Host::chestOffer}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BuyCase {
  const char* name;
  std::array<std::string, 3> items;
  double price;
  bool goldCard;
  double charged;
  double pernamentBefore, pernamentAfter;
  double treasure, diamond;  // chests added
  double x100, x1000;        // 5-minute cards added
};
void PrintTo(const BuyCase& c, std::ostream* os) { *os << c.name; }

class SaleBuy : public SuperSaleOffer, public testing::WithParamInterface<BuyCase> {};

// A purchase charges exactly the price on the button, grants every item (copies included,
// the multipliers as one sum), saves gems and items together, shows the toast, takes the
// banner away and draws the next sale at 29:59.
TEST_P(SaleBuy, ChargesTheShownPriceAndGrantsEveryItem) {
  const BuyCase& k = GetParam();
  start([&](Controller& c) {
    setSale(c, k.items, k.price);
    c.Diamonds = 5000;
    c.GoldCreditCardOn = k.goldCard ? 1 : 0;
    c.PernamentMultiplier = k.pernamentBefore;
  });
  const Controller& c = Co();
  const double treasure = c.GoldChestsOwned, diamond = c.DiamondChestsOwned;
  const double x100 = c.BoostHave5Min[6], x1000 = c.BoostHave5Min[9];
  ASSERT_TRUE(a.openMultiplierPanel());
  SuperSaleBuyButton* button = shownButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->ActualPrice, k.charged);
  g().step();
  EXPECT_TRUE(g().drewText(std::to_string(int(k.charged))));
  tapBuy();
  EXPECT_EQ(c.Diamonds, 5000 - k.charged);
  EXPECT_EQ(c.PernamentMultiplier, k.pernamentAfter);
  EXPECT_EQ(c.GoldChestsOwned - treasure, k.treasure);
  EXPECT_EQ(c.DiamondChestsOwned - diamond, k.diamond);
  EXPECT_EQ(c.BoostHave5Min[6] - x100, k.x100);
  EXPECT_EQ(c.BoostHave5Min[9] - x1000, k.x1000);
  EXPECT_EQ(savedNumber(g().saveFileText(), "Diamonds"), 5000 - k.charged);
  EXPECT_EQ(savedNumber(g().saveFileText(), "GoldChestsOwned"), c.GoldChestsOwned);
  EXPECT_EQ(savedNumber(g().saveFileText(), "DiamondChestsOwned"), c.DiamondChestsOwned);
  EXPECT_EQ(savedNumber(g().saveFileText(), "PernamentMultiplier"), k.pernamentAfter);
  EXPECT_EQ(savedNumber(g().saveFileText(), "BoostHave5Min6"), c.BoostHave5Min[6]);
  EXPECT_EQ(c.SuperSaleSet, 1);
  EXPECT_EQ(c.SuperSaleMins, 29);
  EXPECT_EQ(c.SuperSaleSecs, 59);
  EXPECT_EQ(savedNumber(g().saveFileText(), "SuperSaleMins"), 29);
  EXPECT_EQ(g().world().count<AllItemsAdded>(), 1);
  g().step();
  EXPECT_EQ(g().world().count<SuperSaleAd>(), 0);
  EXPECT_EQ(g().world().count<SuperSaleBuyButton>(), 0);
  EXPECT_NE(first<threeTimesTem>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(SuperSale, SaleBuy,
                         testing::Values(BuyCase{"threeTreasureChests",
                                                 {"TreasureChest", "TreasureChest", "TreasureChest"},
                                                 99,
                                                 false,
                                                 99,
                                                 1,
                                                 1,
                                                 3,
                                                 0,
                                                 0,
                                                 0},
                                         BuyCase{"goldCardHalvesTheOddPrice",
                                                 {"TreasureChest", "TreasureChest", "TreasureChest"},
                                                 99,
                                                 true,
                                                 50,
                                                 1,
                                                 1,
                                                 3,
                                                 0,
                                                 0,
                                                 0},
                                         BuyCase{"multipliersSummedOnce",
                                                 {"9xPMulti", "9xPMulti", "3xPMulti"},
                                                 449,
                                                 false,
                                                 449,
                                                 1,
                                                 21,
                                                 0,
                                                 0,
                                                 0,
                                                 0},
                                         BuyCase{"multiplierAddsToAnEarlierOne",
                                                 {"27xPMulti", "DiamondChest", "1000xMulti"},
                                                 1049,
                                                 false,
                                                 1049,
                                                 4,
                                                 31,
                                                 0,
                                                 1,
                                                 0,
                                                 1},
                                         BuyCase{"repeatedBoosterCards",
                                                 {"100xMulti", "100xMulti", "1000xMulti"},
                                                 649,
                                                 true,
                                                 325,
                                                 1,
                                                 1,
                                                 0,
                                                 0,
                                                 2,
                                                 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Too few gems open the instant gem shop over the host, which it holds and hands back;
// nothing is charged and the sale stays. A host that is not waiting ignores the button.
TEST_F(SuperSaleOffer, TooFewGemsOpenTheInstantShopOverTheHostAndABusyHostIgnoresTheBuy) {
  start([](Controller& c) {
    setSale(c, {"GoldChest", "GoldChest", "GoldChest"}, 449);
    c.Diamonds = 100;
  });
  ASSERT_TRUE(a.openMultiplierPanel());
  ASSERT_NE(shownButton(), nullptr);
  threeTimesTem& panel = *first<threeTimesTem>();
  tapBuy();
  const InstantShopTem* shop = first<InstantShopTem>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->Par, panel.id);
  g().step(3);
  EXPECT_EQ(panel.State, Focus::Busy);
  tapBuy();
  EXPECT_EQ(g().world().count<InstantShopTem>(), 1);
  EXPECT_EQ(Co().Diamonds, 100);
  EXPECT_EQ(Co().TotalPackPrice, 449);
  EXPECT_NE(first<SuperSaleAd>(), nullptr);

  Co().Diamonds = 1000;  // bought in the shop; the panel is still held
  tapBuy();
  EXPECT_EQ(Co().Diamonds, 1000);
  g().tap(InstantShopTem::closeX, InstantShopTem::closeY);
  EXPECT_TRUE(a.t.stepUntil([&] { return panel.State == Focus::Wait; }, 40));
  tapBuy();
  EXPECT_EQ(Co().Diamonds, 1000 - 449);
}

// A sale that ends under an open banner: the banner shows the next sale's items and its
// button the next price, and a purchase charges that price for those items.
TEST_F(SuperSaleOffer, ASaleEndingUnderTheBannerShowsAndSellsTheNextOne) {
  start([](Controller& c) {
    setSale(c, {"TreasureChest", "TreasureChest", "TreasureChest"}, 99);
    c.Diamonds = 5000;
  });
  ASSERT_TRUE(a.openMultiplierPanel());
  ASSERT_NE(shownButton(), nullptr);
  Co().SuperSaleMins = 0;
  Co().SuperSaleSecs = 0;
  ASSERT_TRUE(a.t.stepUntil([&] { return Co().SuperSaleMins == 29; }, 70));
  const SuperSaleAd& banner = *first<SuperSaleAd>();
  std::array<std::string, 3> titles;
  double treasures = 0;
  const std::array<std::string, 3> ids = saleItems();
  for (int i = 0; i < 3; ++i) {
    const std::string& id = ids[i];
    treasures += id == "TreasureChest";
    titles[i] = id.find("PMulti") != std::string::npos  ? "Pernament"
                : id.find("Multi") != std::string::npos ? "Booster"
                                                        : id.substr(0, id.size() - 5);
  }
  EXPECT_EQ(banner.ItemTitle, titles);
  const double price = Co().TotalPackPrice;
  EXPECT_EQ(first<SuperSaleBuyButton>()->ActualPrice, price);
  g().step();
  EXPECT_TRUE(g().drewText(std::to_string(int(price))));
  const double owned = Co().GoldChestsOwned;
  tapBuy();
  EXPECT_EQ(Co().Diamonds, 5000 - price);
  EXPECT_EQ(Co().GoldChestsOwned - owned, treasures);
}

struct DamagedCase {
  const char* name;
  const char* item;
  double price;
};
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedSale : public SuperSaleOffer, public testing::WithParamInterface<DamagedCase> {};

// A saved sale with an item no sale has or a price that cannot be charged is drawn anew at
// the start of play, so a purchase never charges for nothing nor pays gems out.
TEST_P(DamagedSale, IsDrawnAgainAtTheStartOfPlay) {
  const DamagedCase& k = GetParam();
  start([&](Controller& c) {
    setSale(c, {"GoldChest", k.item, "GoldChest"}, k.price);
    c.TotalDiscount = 0;
  });
  EXPECT_EQ(Co().SuperSaleSet, 1);
  EXPECT_GE(Co().TotalDiscount, 80);
  for (const std::string& id : saleItems()) EXPECT_EQ(basePrices.count(id), 1u) << id;
  EXPECT_GE(Co().TotalPackPrice, 99);
}

INSTANTIATE_TEST_SUITE_P(SuperSale, DamagedSale,
                         testing::Values(DamagedCase{"unknownItem", "Bogus", 449},
                                         DamagedCase{"emptyItem", "", 449},
                                         DamagedCase{"negativePrice", "GoldChest", -500},
                                         DamagedCase{"priceNotANumber", "GoldChest", NAN},
                                         DamagedCase{"fractionalPrice", "GoldChest", 449.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The chest offer shows a banner only outside the shop and from the third advert watched.
TEST_F(SuperSaleOffer, TheChestOfferShowsNoBannerInTheShopOrBeforeTheThirdAdvert) {
  struct Case {
    const char* name;
    double adverts;
    bool inShop;
  };
  for (const Case& k : {Case{"twoAdverts", 2, false}, Case{"inTheShop", 5, true}}) {
    SCOPED_TRACE(k.name);
    start([&](Controller& c) {
      c.TotalAdsIHaveWatched = k.adverts;
      setSale(c, {"GoldChest", "GoldChest", "GoldChest"}, 449);
    });
    if (k.inShop) g().world().create<shopTem>(0, 0, 0);
    g().world().create<VipCustomerTem>(VipCustomerTem::startX, VipCustomerTem::startY, 0);
    // Landed: a Treasure chest outside the shop is offered for a video, inside for gems.
    ASSERT_TRUE(a.t.stepUntil([&] { return first<ChestBuyIAPButton>() || first<VipCustomerButton>(); }, 200));
    g().step(5);
    EXPECT_EQ(g().world().count<SuperSaleAd>(), 0);
  }
}
