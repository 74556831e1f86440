// Every gem price of the game, as the object that shows and charges it works it out, with
// the gold credit card off and on: the card halves it and makes it whole by the one rule.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "attack/lobby/lobby_buttons.h"
#include "attack/shields/shield_buy_button.h"
#include "growth/gem_finish/finish_gem_buttons.h"
#include "growth/manager/manager_tem.h"
#include "growth/marketing/campaign_kind.h"
#include "inventory/chests/chest_kind.h"
#include "shop/ad_multiplier/ad_multiplier_buttons.h"
#include "shop/chests/shop_chest_cards.h"
#include "shop/chests/vip_customer_tem.h"
#include "shop/sales/super_sale_ad.h"
#include "tower/floor_panel/gem_upgrades.h"
#include "tower/offline/triple_idle_button.h"
#include "tower/tower_game.h"

namespace {

// The object that holds the price is made and given its first frames; its price is read.
template <class Kind>
std::function<double(TowerGame&)> made(double Kind::*price, std::function<void(Kind&)> setup = {}) {
  // Everything is captured by value, because the returned function sits in the static table and
  // runs long after this call has ended. Setup runs between creation and the first frame, so an
  // idd or kind set there is in place for the six frames that pass before the price is read.
  return [=](TowerGame& t) {
    Kind* k = t.g.world().create<Kind>(360, 640, -100);
    if (setup) setup(*k);
    t.g.step(6);
    return (*k).*price;
  };
}

// Both prices are written out by hand, so the table can hold a case that rounding up would miss:
// 15 halves to 7.5 and becomes 8, but 799 halves to 399.5 and is expected as 399. An empty setup
// is allowed; shown is called unchecked and must be set.
struct PriceCase {
  const char* name;
  double full, withCard;
  std::function<void(Controller&)> setup;
  std::function<double(TowerGame&)> shown;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PriceCase.
void PrintTo(const PriceCase& k, std::ostream* os) { *os << k.name; }

// Rows that pass a lambda to made name the type outright, since Kind cannot be deduced from a
// lambda.
const PriceCase cases[] = {
    {"floorGemUpgrade", 15, 8, [](Controller& c) { c.EpicUpgradesPrice[1][0] = 15; },
     [](TowerGame&) { return epicPrice(EpicButtonKind::money, 0); }},
    {"floorGemServeSpeed", 250, 125, [](Controller& c) { c.EpicServePrice[1][0] = 250; },
     [](TowerGame&) { return epicPrice(EpicButtonKind::serve, 0); }},
    {"finishConstruction", 25, 13,
     [](Controller& c) {
       // Floor 1, matching the idd given below, has 150 seconds left: 25 gems, and 12.5 made whole
       // to 13 with the card.
       c.BuildingHours[1] = 0;
       c.BuildingMins[1] = 2;
       c.BuildingSecs[1] = 30;
     },
     made<BuildFloorWithGems>(&BuildFloorWithGems::Price, [](BuildFloorWithGems& b) { b.idd = 1; })},
    {"tenfoldOfflineEarnings", 100, 50, {}, made(&TripleIdleButton::Price)},
    {"campaignRadio", 45, 23, {}, [](TowerGame&) { return campaignPrice(2); }},
    {"campaignInternet", 75, 38, {}, [](TowerGame&) { return campaignPrice(4); }},
    // The manager's card prices are printed on its price pictures: 399 and 125.
    {"managerHire", 799, 399, [](Controller& c) { c.GeneralManagerLv = 0; }, made(&managerBuyButton::Price)},
    {"managerUpgrade", 249, 125, [](Controller& c) { c.GeneralManagerLv = 3; },
     made(&managerBuyButton::Price)},
    {"shopTreasureChest", 200, 100, {}, [](TowerGame&) { return chestGemPrice(ChestKind::Treasure); }},
    {"vipDiamondChest",
     2000,
     1000,
     {},
     made<ChestBuyIAPButton>(&ChestBuyIAPButton::price,
                             [](ChestBuyIAPButton& b) { b.kind = ChestKind::Diamond; })},
    {"superSale", 149, 75, [](Controller& c) { c.TotalPackPrice = 149; },
     made<SuperSaleBuyButton>(&SuperSaleBuyButton::ActualPrice,
                              [](SuperSaleBuyButton& b) { b.refreshPrice(); })},
    {"multiplierGemStep", 50, 25, {}, made(&goldAdMultiplierButton::Price)},
    {"shieldOneDay",
     100,
     50,
     {},
     made<ShieldBuyButton>(&ShieldBuyButton::Price, [](ShieldBuyButton& b) { b.idd = 1; })},
    {"shieldSevenDays",
     800,
     400,
     {},
     made<ShieldBuyButton>(&ShieldBuyButton::Price, [](ShieldBuyButton& b) { b.idd = 3; })},
    {"electricityRefill", 67, 34,
     [](Controller& c) {
       c.ElectricPower = 0;
       c.ElectricLimit = 100;
     },
     made(&FillElectricityButton::GemPrice)},
};

class GemPrice : public ::testing::TestWithParam<PriceCase> {};

}  // namespace

TEST_P(GemPrice, IsHalvedAndMadeWholeWhileTheCardRuns) {
  const PriceCase& k = GetParam();
  for (double card : {0.0, 1.0}) {
    SCOPED_TRACE(card == 1 ? "with the card" : "without the card");
    // A new game for each pass keeps the card and the case's settings of one pass out of the next.
    TowerGame t(rt::osAndroid);
    t.start([&](Controller& c) {
      c.CompletedFirstTutorial = 1;
      c.GoldCreditCardOn = card;
      if (k.setup) k.setup(c);
    });
    // The comparison is exact, so a half price left at 7.5 fails where 8 is expected.
    EXPECT_EQ(k.shown(t), card == 1 ? k.withCard : k.full);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryGemPrice, GemPrice, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });
