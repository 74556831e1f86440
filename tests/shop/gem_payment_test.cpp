// Every button that pays gems, tapped on the real screen it stands on: with too few gems
// the instant gem shop opens over that screen, holds it and hands it back, and nothing is
// paid; with enough the price is paid once, the spend reported once with its text and the
// balance in the save file at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "attack/lobby/attack_mode_button.h"
#include "attack/lobby/attack_mode_tem.h"
#include "attack/lobby/lobby_buttons.h"
#include "attack/shields/artifact_icon.h"
#include "attack/shields/artifacts_tem.h"
#include "attack/shields/shield_buy_button.h"
#include "growth/gem_finish/finish_confirm_popups.h"
#include "growth/gem_finish/finish_gem_buttons.h"
#include "growth/manager/manager_tem.h"
#include "growth/marketing/ad_campaign.h"
#include "growth/marketing/marketing_tem.h"
#include "shop/ad_multiplier/ad_multiplier_buttons.h"
#include "shop/ad_multiplier/three_times_tem.h"
#include "shop/chests/vip_customer_tem.h"
#include "shop/instant_shop/instant_shop_tem.h"
#include "shop/sales/fun_sales_tem.h"
#include "shop/sales/super_sale_ad.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/state_test_support.h"
#include "tower/floor_panel/gem_upgrades.h"
#include "tower/floor_panel/upgrade_button.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/hud/gold_draw.h"
#include "tower/offline/idle_manager.h"
#include "tower/offline/triple_idle_button.h"
#include "tower/play/tower_geometry.h"
#include "tower/tower_game.h"

namespace {

// The hotel whose per-hotel build arrays buildingFloorTwo fills.
constexpr int h = tower::liveHotel;
// The most frames a wait for a button or panel takes by default; the waits that pass their own
// limit say so at the call.
constexpr int frames = 120;

// The gem button of a screen, as the screen made it, and the price it asks.
struct Button {
  // Null when the screen never brought its button up; both tests assert on it before the tap,
  // which goes through this pointer.
  rt::Instance* button = nullptr;
  double price = 0;
};

template <class Kind>
Kind* first(TowerGame& t) {
  return t.g.world().first<Kind>();
}

// Steps until the first Kind shows; nullptr when it did not.
template <class Kind>
Kind* shown(TowerGame& t) {
  // The lookup runs again on every frame because the instance may not exist yet, so visible is
  // read only once one is found.
  t.stepUntil([&] { return first<Kind>(t) && first<Kind>(t)->visible; }, frames);
  return first<Kind>(t);
}

// Waits for a panel that slides in to come to rest, so that a tap or a price read after it does
// not meet it halfway.
template <class Kind>
Kind* landed(TowerGame& t) {
  t.stepUntil([&] { return first<Kind>(t) && first<Kind>(t)->Phase == temParent::atRest; }, frames);
  return first<Kind>(t);
}

struct PayCase {
  const char* name;
  std::function<void(Controller&)> setup;  // what the screen needs
  std::function<Button(TowerGame&)> open;  // opens the screen as a player does
  // A function rather than a pointer: the panel exists only after open has run, long after the
  // table of cases was built.
  std::function<FocusPanel*(TowerGame&)> host;
  std::string reason;  // the "Gem Spend:" text, "" for a purchase that reports none
};
// Makes a failing case print its name instead of the raw bytes of the struct.
void PrintTo(const PayCase& k, std::ostream* os) { *os << k.name; }

// The button gets its price some frames after the panel has landed, so GemPrice is read only after
// firstPriceFrames and a few more have passed.
Button refill(TowerGame& t) {
  t.g.tap(AttackModeButton::homeX, AttackModeButton::homeY);
  landed<AttackModeTem>(t);
  t.g.step(3 + FillElectricityButton::firstPriceFrames);
  FillElectricityButton* b = first<FillElectricityButton>(t);
  return {b, b ? b->GemPrice : 0};
}

Button chestOffer(TowerGame& t) {
  auto* panel = t.g.world().create<VipCustomerTem>(VipCustomerTem::startX, VipCustomerTem::startY,
                                                   VipCustomerTem::panelDepth);
  // Set before any frame is stepped, so the panel never runs a step without its chest kind.
  panel->ChestType = ChestKind::Silver;
  ChestBuyIAPButton* b = shown<ChestBuyIAPButton>(t);
  return {b, b ? b->price : 0};
}

Button shieldRow(TowerGame& t) {
  // The icon has to be there first, as the panel with the shield rows is opened by tapping it;
  // without it the case ends with an empty Button.
  artifactIcon* icon = shown<artifactIcon>(t);
  if (!icon) return {};
  t.g.tap(icon->x, icon->y);
  ShieldBuyButton* b = shown<ShieldBuyButton>(t);
  t.g.step(5);
  return {b, b ? b->Price : 0};
}

Button manager(TowerGame& t) {
  t.g.world().create<ManagerTem>(ManagerTem::homeX, ManagerTem::homeY, ManagerTem::homeDepth);
  managerBuyButton* b = shown<managerBuyButton>(t);
  return {b, b ? b->Price : 0};
}

Button campaign(TowerGame& t) {
  t.g.tap(250, 1210);  // the marketing button
  AdCampaignButton* b = shown<AdCampaignButton>(t);
  t.g.step(3);
  return {b, b ? b->myPrice : 0};
}

Button funSale(TowerGame& t) {
  t.g.world().create<funSalesTem>(0, 0, funSalesTem::panelDepth);
  funSaleCard* b = shown<funSaleCard>(t);
  return {b, b ? b->TruePrice : 0};
}

// True once a watchAdButton exists, which is taken as the sign that the panel has its buttons. The
// super sale and the multiplier step both stand on this panel and open it here.
bool openMultiplierPanel(TowerGame& t) {
  t.g.tap(50, 370);  // the multiplier icon
  return t.stepUntil([&] { return first<watchAdButton>(t) != nullptr; }, frames);
}

Button superSale(TowerGame& t) {
  if (!openMultiplierPanel(t)) return {};
  SuperSaleBuyButton* b = shown<SuperSaleBuyButton>(t);
  return {b, b ? b->ActualPrice : 0};
}

Button multiplierStep(TowerGame& t) {
  if (!openMultiplierPanel(t)) return {};
  goldAdMultiplierButton* b = shown<goldAdMultiplierButton>(t);
  return {b, b ? b->Price : 0};
}

Button offlineBoost(TowerGame& t) {
  // An hour passes on the clock while the game stands still, which brings up the IdleManager
  // panel. The wait for it is 400 frames instead of the usual 120.
  t.g.advanceClock(3600);
  t.stepUntil([&] { return first<IdleManager>(t) != nullptr; }, 400);
  t.g.step(20);  // its buttons stand
  TripleIdleButton* b = first<TripleIdleButton>(t);
  return {b, b ? b->Price : 0};
}

Button gemUpgrade(TowerGame& t) {
  const int floor = 1;
  // Scrolls the tower so that the floor's upgrade button is on screen and can be tapped; each
  // higher floor moves the view by one more floorH. The two steps after it let the instances take
  // their new places before a position is read.
  t.screen().y = 700 - (tower::totalHeight - tower::BotHeight + 160) + floor * tower::floorH;
  t.g.step(2);
  const GoldDraw* gd = first<GoldDraw>(t);
  // Found through the id that GoldDraw keeps for the floor, since a plain first lookup could give
  // another floor's button.
  const upgradeButton* b = gd ? t.g.world().find<upgradeButton>(gd->UpgradeButtonID[floor]) : nullptr;
  if (!b) return {};
  t.g.tap(b->x, b->y);
  // The gems tab is tapped only once the panel is in Wait; until then it is not ready to be used.
  t.stepUntil([&] { return floorPanel() && floorPanel()->State == Focus::Wait; }, 60);
  t.g.step(3);
  t.g.tap(465, 515);  // the gems tab
  t.g.step(3);
  trueUpgradesButton* money = nullptr;
  // Several upgrade buttons share this type, so the money one is told apart by its ButtonId. Its
  // price is then asked of epicPrice for the same floor.
  t.g.world().forEach<trueUpgradesButton>([&](trueUpgradesButton& k) {
    if (k.ButtonId == int(EpicButtonKind::money)) money = &k;
  });
  return {money, money ? epicPrice(EpicButtonKind::money, floor) : 0};
}

// Two steps deep: the countdown's gem button only opens a confirmation, and the button returned is
// the one that confirms. The price still comes from the countdown's button. With the 15 minutes
// set by buildingFloorTwo, the reported text expects 150.
Button finishConstruction(TowerGame& t) {
  t.g.step(10);  // the countdown makes its gem button, which prices itself
  BuildFloorWithGems* gems = first<BuildFloorWithGems>(t);
  if (!gems) return {};
  t.g.tap(gems->x, gems->y);
  landed<ConfirmPurchaseBuildFloor>(t);
  t.g.step();
  return {first<FinishConfirmButton>(t), first<BuildFloorWithGems>(t)->Price};
}

// Kind has to derive from FocusPanel, since the pointer found is returned as one.
template <class Kind>
std::function<FocusPanel*(TowerGame&)> hostIs() {
  return [](TowerGame& t) { return t.g.world().first<Kind>(); };
}

void funSaleDeal(Controller& c) {
  c.FunSalesUnLocked = 1;
  c.FunSalesHours = 1;
  c.TotalFunSales = 1;
  c.FunSaleItemID[1] = "GoldChest";
  c.FunSaleFinalPrice[1] = 100;
  c.ItemBought[1] = 0;
}

void superSaleOn(Controller& c) {
  c.SuperSaleUnlocked = 1;
  c.InfernoOfferOn = 0;
  c.CanShow3xAdOffers = 1;
  c.SuperSaleSet = 1;
  c.SuperSaleMins = 12;
  for (int i = 1; i <= 3; ++i) c.SuperSaleItemID[i] = "GoldChest";
  c.TotalPackPrice = 449;
  c.TotalDiscount = 85;
}

// Floor 1 is open and floor 2 under construction, with the minutes left equal to their maximum, so
// none of the building time has passed.
void buildingFloorTwo(Controller& c) {
  TowerGame::openFloors(c, 1);
  c.isBuilding[h][2] = 1;
  c.GeneralBuild[h] = 1;
  c.BuildingMins[h] = c.BuildingMinsMax[h] = 15;
}

// One row for each gem button. Prices are not listed: each opener reads the price off the live
// screen, and only some of the reason texts pin an amount.
const PayCase payCases[] = {
    {"ElectricityRefill",
     [](Controller& c) {
       c.AttackLocked = 0;
       c.AttackIsUnlocked = 3;
       c.TutorialAttack = 0;
       c.ElectricityFeelShow = 1;
       c.TotalBattlesPlayed = 2;
       c.ElectricPower = 10;
       c.ElectricLimit = 100;
     },
     refill, hostIs<AttackModeTem>(), "Electricity Fill, Gems Spend: 60"},
    {"ChestOffer", {}, chestOffer, hostIs<VipCustomerTem>(), "Chest Bought, Chest Type: Silver"},
    {"Shield",
     [](Controller& c) {
       c.CanShowArtifactIcon = 1;
       c.ShieldUIIsOn = 1;
     },
     shieldRow, hostIs<ArtifactsTem>(), ""},
    {"Manager", {}, manager, hostIs<ManagerTem>(), ""},
    {"AdCampaign",
     [](Controller& c) {
       c.MarketingLock = 2;
       c.PremiumCampaignType = 2;
     },
     campaign, hostIs<MarketingTem>(), "Bought Ad Campaign, ID: 2"},
    {"FunSale", funSaleDeal, funSale, hostIs<funSalesTem>(), ""},
    {"SuperSale", superSaleOn, superSale, hostIs<threeTimesTem>(), ""},
    {"MultiplierStep", [](Controller& c) { c.Total3xAdsWatched = 1; }, multiplierStep,
     hostIs<threeTimesTem>(), ""},
    {"OfflineBoost", {}, offlineBoost, hostIs<IdleManager>(), "(100 Gems) 10x Idle Profits"},
    {"GemUpgrade",
     [](Controller& c) {
       TowerGame::openFloors(c, 1);
       c.UnlockedEpicUpgrades = 1;
     },
     gemUpgrade, hostIs<UpgradeTem>(), "Upgraded Epicly (Floor 1) (After Epic LV Upgrade:1"},
    {"FinishConstruction", buildingFloorTwo, finishConstruction, hostIs<ConfirmPurchaseBuildFloor>(),
     "Floor Build 2 (GemSpend:150)"},
};

class GemPayment : public testing::TestWithParam<PayCase> {
 protected:
  GemPayment() : t(rt::osAndroid) {}
  // The case's screen open with gems left after the price (negative: short by so many),
  // the balance saved as it stands.
  Button openWithGemsOver(double over) {
    // The large balance only serves while the screen is being opened. The case's own setup runs
    // last, so it can override any of these defaults.
    t.start([&](Controller& c) {
      c.CompletedFirstTutorial = 1;
      c.AnalTesting = 0;
      c.Diamonds = 100000;
      if (GetParam().setup) GetParam().setup(c);
    });
    t.g.step(45);  // the side icons have slid in
    const Button b = GetParam().open(t);
    // Set only now because the price is known only once the screen stands. For a price of 60, -1
    // leaves 59 gems and 7 leaves 67.
    Co().Diamonds = b.price + over;
    Co().Saving();
    // Taken after the screen was opened, and the telemetry is emptied next, so whatever opening it
    // spent or sent is not counted as part of the purchase.
    spentBefore = Co().TotalGemsSpend;
    t.g.telemetry().calls.clear();
    return b;
  }
  // Reads the position at the moment of the tap, so a button that has moved since it was found is
  // still hit.
  void tap(const Button& b) { t.g.tap(b.button->x, b.button->y); }
  // Counts the calls that begin with the prefix. A text may therefore be cut short, as the gem
  // upgrade's is after its level, and a prefix without an amount matches every amount.
  long sent(const std::string& prefix) {
    const auto& calls = t.g.telemetry().calls;
    return std::count_if(calls.begin(), calls.end(),
                         [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
  }
  // Parses the save file anew on each call, so it shows what has been written by that moment.
  std::string saved(const std::string& key) { return fileEntries(t.g.saveFileText())[key]; }

  TowerGame t;
  double spentBefore = 0;
};

TEST_P(GemPayment, TooFewGemsOpenTheShopOverTheScreenAndPayNothing) {
  const Button b = openWithGemsOver(-1);
  ASSERT_NE(b.button, nullptr);
  FocusPanel* host = GetParam().host(t);
  ASSERT_NE(host, nullptr);
  // Without this, a panel that was already busy would pass the check that the shop holds it.
  ASSERT_EQ(host->State, Focus::Wait);
  const double gems = Co().Diamonds;
  tap(b);
  ASSERT_EQ(t.g.world().count<InstantShopTem>(), 1);
  // One frame beyond the shop's stand-up time, by which it must have taken hold of the panel.
  t.g.step(InstantShopTem::standUpFrames + 1);
  EXPECT_EQ(host->State, Focus::Busy) << "held while the shop stands over it";
  EXPECT_EQ(Co().Diamonds, gems);
  EXPECT_EQ(Co().TotalGemsSpend, spentBefore);
  // The balance was saved before the tap, so the file must still hold that same amount.
  EXPECT_EQ(saved("Diamonds"), realText(gems));
  EXPECT_EQ(sent("cloud|" + Co().UserID + "|Total Gems Spent"), 0);
  EXPECT_EQ(sent("analytics|V.12.1: Gem Spend:"), 0);

  t.g.tap(InstantShopTem::closeX, InstantShopTem::closeY);
  EXPECT_EQ(t.g.world().count<InstantShopTem>(), 0);
  t.g.step(InstantShopTem::handBackFrames + 1);
  EXPECT_EQ(host->State, Focus::Wait) << "given back once the shop closed";
}

TEST_P(GemPayment, EnoughGemsArePaidOnceReportedOnceAndSavedAtOnce) {
  const Button b = openWithGemsOver(7);
  ASSERT_NE(b.button, nullptr);
  // With a price of 0 the balance would stay at 7 and the checks on gems would pass without
  // anything being paid.
  ASSERT_GT(b.price, 0);
  tap(b);
  EXPECT_EQ(t.g.world().count<InstantShopTem>(), 0);
  // The 7 gems over show a wrong charge: at a price of 60, paying twice would leave -53 and not
  // paying would leave 67.
  EXPECT_EQ(Co().Diamonds, 7);
  EXPECT_EQ(Co().TotalGemsSpend, spentBefore + b.price);
  EXPECT_EQ(saved("Diamonds"), "7") << "in the save file the same frame";
  EXPECT_EQ(saved("TotalGemsSpend"), realText(spentBefore + b.price));
  EXPECT_EQ(sent("cloud|" + Co().UserID + "|Total Gems Spent|" + realText(spentBefore + b.price)), 1);
  const std::string& reason = GetParam().reason;
  // First the number of reports with any text, then the one with the expected text; together they
  // rule out a second report worded differently. A case with an empty reason must send none,
  // though its total still goes to the cloud.
  EXPECT_EQ(sent("analytics|V.12.1: Gem Spend:"), reason.empty() ? 0 : 1);
  if (!reason.empty()) {
    EXPECT_EQ(sent("analytics|V.12.1: Gem Spend:|" + reason), 1);
  }
}

// Runs both tests on every row. The row's name becomes part of the test's name, so it must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(EveryGemButton, GemPayment, testing::ValuesIn(payCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
