// The general manager: its panel opened from the offline report's hire button or the shop's
// manager card, hire and upgrades for gems at the price shown, the offline limit they
// lengthen, the instant gem shop for a price that cannot be paid, and the focus hand-back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "../tower/tower_game.h"
#include "growth/manager/manager_card.h"
#include "growth/manager/manager_hire_button.h"
#include "growth/manager/manager_tem.h"
#include "harness/saved_entries.h"
#include "presentation/sprite_table.h"
#include "runtime/draw/sprite_bank.h"
#include "shop/instant_shop/instant_shop_tem.h"
#include "shop/window/shop_buttons.h"
#include "shop/window/shop_tem.h"
#include "state/controller.h"
#include "tower/offline/idle_manager.h"

namespace {

constexpr double hireX = ManagerHireButton::homeX, hireY = ManagerHireButton::homeY;
constexpr double buyX = managerBuyButton::homeX, buyY = managerBuyButton::homeY;
constexpr double closeX = 667, closeY = 168;
constexpr double hours = 3600;

class ManagerPanel : public ::testing::Test {
 protected:
  // A desktop play screen with an offline report for the seconds away, its buttons standing.
  IdleManager& openReport(double secondsAway, const std::function<void(Controller&)>& setup = {}) {
    if (setup) setup(Co());
    t.g.step(30);
    t.g.advanceClock(secondsAway);
    EXPECT_TRUE(t.stepUntil([&] { return report() != nullptr; }, 200));
    t.g.step(20);
    return *report();
  }
  // The hire button tapped; steps until the panel's buttons stand.
  ManagerTem& openPanel() {
    t.g.tap(hireX, hireY);
    EXPECT_NE(panel(), nullptr);
    t.g.step(3);
    return *panel();
  }
  IdleManager* report() { return t.g.world().first<IdleManager>(); }
  ManagerTem* panel() { return t.g.world().first<ManagerTem>(); }
  managerBuyButton* buyButton() { return t.g.world().first<managerBuyButton>(); }

  // The price the buy button's picture shows, read from the picture drawn last frame.
  double shownPrice() {
    for (const auto& s : t.g.canvas().sprites) {
      if (s.spr != spr_managerPrice && s.spr != spr_managerPriceGold) continue;
      std::string label = rt::sprites().info(s.spr).label;
      const size_t bar = label.find('|');
      return std::stod(s.frame == 0 ? label.substr(0, bar) : label.substr(bar + 1));
    }
    ADD_FAILURE() << "no price picture drawn";
    return -1;
  }
  bool drewSprite(int spr) {
    for (const auto& s : t.g.canvas().sprites)
      if (s.spr == spr) return true;
    return false;
  }

  TowerGame t;
};

TEST_F(ManagerPanel, HireChargesTheShownPriceAndLengthensTheNextAbsenceNotThisOne) {
  struct Case {
    int card;
    double price;
  };
  for (const Case& k : {Case{0, 799}, Case{1, 399}}) {
    SCOPED_TRACE(k.card);
    IdleManager& r = openReport(5 * hours, [&](Controller& c) {
      c.Diamonds = 1000;
      c.GoldCreditCardOn = k.card;
    });
    const double pay = r.myPrice;
    ManagerTem& p = openPanel();
    EXPECT_EQ(r.State, Focus::Busy);
    EXPECT_TRUE(t.g.drewText("2h"));
    EXPECT_TRUE(t.g.drewText("10h"));
    EXPECT_TRUE(t.g.drewText("Not Owned"));
    EXPECT_EQ(drewSprite(spr_creditCardDiscountBlackUI), k.card == 1);
    EXPECT_EQ(shownPrice(), k.price);

    t.g.tap(buyX, buyY);
    t.g.step();
    EXPECT_EQ(Co().Diamonds, 1000 - k.price);
    EXPECT_EQ(Co().GeneralManagerLv, 1);
    EXPECT_EQ(Co().GeneralManagerOfflineTime, 8);
    EXPECT_EQ(p.CurTime, "10h");
    EXPECT_EQ(p.NextTime, "13h");
    EXPECT_TRUE(t.g.drewText("Level 1"));
    EXPECT_EQ(savedText(t.g.saveFileText(), "GeneralManagerLv"), "1");
    // The report shows the new limit; the absence it capped and its pay stay.
    EXPECT_EQ(r.limitText(), "10h ");
    EXPECT_EQ(r.TotalSecsGone, 2 * hours);
    EXPECT_EQ(r.myPrice, pay);
    EXPECT_EQ(t.g.world().find<ManagerHireButton>(r.myHireButton)->sprite_index, spr_upgradeManagerButton);
    EXPECT_TRUE(drewSprite(spr_managerTabOn));

    t.g.tap(closeX, closeY);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(r.State, Focus::Wait);
    t.g.tap(650, 205);  // the report's own close button collects
    ASSERT_EQ(report(), nullptr);
    // The next absence is capped at ten hours.
    IdleManager& next = openReport(12 * hours);
    EXPECT_EQ(next.TotalSecsGone, 10 * hours);
    t.g.tap(650, 205);
    Co().GeneralManagerLv = Co().GeneralManagerOfflineTime = 0;
  }
}

TEST_F(ManagerPanel, UpgradesAddThreeHoursForTheUpgradePriceWithNoMaximum) {
  struct Case {
    double level, card, price;
    const char *now, *next;
  };
  for (const Case& k : {Case{1, 0, 249, "13h", "16h"}, Case{2, 0, 249, "16h", "19h"},
                        Case{40, 0, 249, "130h", "133h"}, Case{1, 1, 125, "13h", "16h"}}) {
    SCOPED_TRACE(k.level);
    IdleManager& r = openReport(hours, [&](Controller& c) {
      c.Diamonds = 300;
      c.GoldCreditCardOn = k.card;
      c.GeneralManagerLv = k.level;
      c.GeneralManagerOfflineTime = 8 + 3 * (k.level - 1);
    });
    openPanel();
    EXPECT_TRUE(t.g.drewText("Level " + std::to_string(int(k.level))));
    EXPECT_TRUE(drewSprite(spr_managerExplainTxt_Level1));
    EXPECT_EQ(shownPrice(), k.price);
    t.g.tap(buyX, buyY);
    t.g.step();
    EXPECT_EQ(Co().Diamonds, 300 - k.price);
    EXPECT_EQ(Co().GeneralManagerLv, k.level + 1);
    EXPECT_EQ(Co().GeneralManagerOfflineTime, 8 + 3 * k.level);
    EXPECT_EQ(panel()->CurTime, k.now);
    EXPECT_EQ(panel()->NextTime, k.next);
    EXPECT_EQ(r.limitText(), std::string(k.now) + " ");
    EXPECT_EQ(shownPrice(), k.price);  // the next upgrade costs the same
    t.g.tap(closeX, closeY);
    t.g.tap(650, 205);
  }
}

TEST_F(ManagerPanel, TooFewGemsOpenTheInstantShopWhichHandsTheFocusBack) {
  IdleManager& r = openReport(hours, [](Controller& c) { c.Diamonds = 798; });
  ManagerTem& p = openPanel();
  t.g.tap(buyX, buyY);
  InstantShopTem* shop = t.g.world().first<InstantShopTem>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->placeID, InstantShopPlace::manager);
  EXPECT_EQ(p.State, Focus::Busy);
  EXPECT_EQ(Co().Diamonds, 798);
  EXPECT_EQ(Co().GeneralManagerLv, 0);
  t.g.step(3);
  const auto& drawn = t.g.canvas().sprites;
  const auto drawnAt = [&](int spr) {
    for (size_t i = 0; i < drawn.size(); ++i)
      if (drawn[i].spr == spr) return int(i);
    return -1;
  };
  ASSERT_GE(drawnAt(spr_managerBuyButton), 0);
  EXPECT_GT(drawnAt(spr_instantShopTem), drawnAt(spr_managerBuyButton));  // the shop covers the panel
  t.g.tap(buyX, buyY);  // a held panel neither buys nor opens a second shop
  EXPECT_EQ(t.g.world().count<InstantShopTem>(), 1);

  // The shop's close button covers the panel's: the tap closes the shop, not the held panel.
  t.g.tap(closeX, closeY);
  EXPECT_EQ(t.g.world().first<InstantShopTem>(), nullptr);
  EXPECT_EQ(panel(), &p);
  t.g.step(29);
  EXPECT_EQ(p.State, Focus::Busy);
  t.g.step();
  EXPECT_EQ(p.State, Focus::Wait);
  EXPECT_EQ(r.State, Focus::Busy);
  t.g.tap(closeX, closeY);
  EXPECT_EQ(panel(), nullptr);
  EXPECT_EQ(r.State, Focus::Wait);
  EXPECT_EQ(t.screen().State, Focus::Busy);  // the report still owns the screen
}

TEST_F(ManagerPanel, ClosingRemovesItsButtonsAndPutsTheTopBarBack) {
  IdleManager& r = openReport(hours);
  ManagerTem& p = openPanel();
  EXPECT_EQ(t.screen().depth, -43);
  EXPECT_NE(buyButton(), nullptr);
  t.g.tap(hireX, hireY);  // the report is held: no second panel
  EXPECT_EQ(t.g.world().count<ManagerTem>(), 1);
  bool backdrop = false;
  for (const auto& s : t.g.canvas().sprites) backdrop |= s.spr == spr_managerBack;
  EXPECT_TRUE(backdrop);
  EXPECT_EQ(p.State, Focus::Wait);

  t.g.tap(closeX, closeY);
  EXPECT_EQ(panel(), nullptr);
  EXPECT_EQ(buyButton(), nullptr);
  EXPECT_EQ(r.State, Focus::Wait);
  EXPECT_EQ(report(), &r);
  EXPECT_EQ(t.screen().depth, -40);
  openPanel();  // and it opens again
  EXPECT_NE(buyButton(), nullptr);
}

// A damaged saved level counts as no manager: the hire price, and the hire sets level 1.
TEST_F(ManagerPanel, ADamagedSavedLevelIsOfferedTheHire) {
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), -4.0, 0.5}) {
    SCOPED_TRACE(bad);
    openReport(hours, [&](Controller& c) {
      c.Diamonds = 800;
      c.GeneralManagerLv = bad;
      c.GeneralManagerOfflineTime = 0;
    });
    openPanel();
    EXPECT_EQ(panel()->CurTime, "2h");
    EXPECT_EQ(shownPrice(), 799);
    t.g.tap(buyX, buyY);
    EXPECT_EQ(Co().GeneralManagerLv, 1);
    EXPECT_EQ(Co().GeneralManagerOfflineTime, 8);
    EXPECT_EQ(Co().Diamonds, 1);
    t.g.tap(closeX, closeY);
    t.g.tap(650, 205);
  }
}

TEST_F(ManagerPanel, TheShopCardShowsTheNextStepAndOpensThePanelOverTheShop) {
  rt::World& w = t.g.world();
  t.start([](Controller& c) {
    c.ShopUnlocked = 1;
    c.Diamonds = 1000;
  });
  t.g.step(30);
  t.g.tap(boostersButton::homeX, boostersButton::homeY);
  t.g.step(3);
  t.g.tap(shopTabRow(ShopTab::managers)->buttonX, ShopTabRow::buttonY);
  t.g.step(3);
  auto* shop = w.first<shopTem>();
  auto* card = w.first<managerCard>();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(t.g.drewText("+8 hours"));
  EXPECT_TRUE(t.g.drewText("Inactive Income"));
  t.g.tap(card->x, card->y);
  ASSERT_NE(panel(), nullptr);
  EXPECT_EQ(shop->State, Focus::Busy);
  t.g.tap(card->x, card->y);  // the held shop's card opens no second panel
  EXPECT_EQ(w.count<ManagerTem>(), 1);
  t.g.step(3);
  t.g.tap(buyX, buyY);
  EXPECT_EQ(Co().GeneralManagerLv, 1);
  t.g.tap(closeX, closeY);
  EXPECT_EQ(panel(), nullptr);
  EXPECT_EQ(shop->State, Focus::Wait);
  t.g.step();
  EXPECT_TRUE(t.g.drewText("+3 hours"));
}

}  // namespace
