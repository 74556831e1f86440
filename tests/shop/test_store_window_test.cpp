// The desktop test store: while it waits, its confirmation is drawn over everything with the
// pack's name and price, takes every tap, and Buy or Cancel answers the store.
#include <gtest/gtest.h>

#include <memory>

#include "../tower/tower_game.h"
#include "presentation/sprite_table.h"
#include "shop/instant_shop/instant_shop_tem.h"
#include "shop/packs/buy_pack.h"
#include "shop/packs/test_purchase_window.h"
#include "state/controller.h"

namespace {

class TestStoreWindow : public ::testing::Test {
 protected:
  TestStoreWindow() {
    t.g.platform().purchases = std::make_unique<rt::TestStore>(t.g.dataDir());
    t.start([](Controller& c) { c.CompletedFirstTutorial = 1; });
    t.g.step(30);
  }
  rt::TestStore& store() { return static_cast<rt::TestStore&>(*t.g.platform().purchases); }
  TestPurchaseWindow* window() { return t.g.world().first<TestPurchaseWindow>(); }
  // The instant shop open, a pack asked for and its confirmation standing.
  void askFromTheShop(PackId pack) {
    t.g.world().create<InstantShopTem>(0, 0, 0);
    t.g.step(4);
    buyPack(pack);
    t.g.step();
  }
  TowerGame t;
};

TEST_F(TestStoreWindow, ShowsThePackOverEverythingAndTakesEveryTap) {
  askFromTheShop(PackId::GemPack3);
  ASSERT_NE(window(), nullptr);
  t.g.step();
  for (const char* text : {"Test purchase", "Gem Pack III", "\u20ac14.99", "Buy", "Cancel"})
    EXPECT_TRUE(t.g.drewText(text)) << text;
  EXPECT_EQ(t.g.canvas().sprites.back().spr, spr_testPurchaseCancel);  // drawn last
  t.g.tap(InstantShopTem::closeX, InstantShopTem::closeY);             // the shop's close is under it
  t.g.tap(186, 645);                                                   // and a gem pack
  EXPECT_NE(t.g.world().first<InstantShopTem>(), nullptr);
  EXPECT_EQ(store().awaiting(), "gems_pack_3");
  EXPECT_NE(window(), nullptr);
}

TEST_F(TestStoreWindow, BuyGrantsThePackAndCancelGrantsNothing) {
  struct Case {
    const char* name;
    double x, gems;
  };
  const Case cases[] = {{"Cancel", TestPurchaseWindow::cancelX, 500},
                        {"Buy", TestPurchaseWindow::buyX, 2700}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    askFromTheShop(PackId::GemPack3);
    t.g.tap(k.x, TestPurchaseWindow::buttonsY);
    EXPECT_EQ(window(), nullptr);
    t.g.step();  // the answer reaches the game between frames
    EXPECT_EQ(Co().Diamonds, k.gems);
    EXPECT_TRUE(store().awaiting().empty());
    EXPECT_TRUE(store().unfinished().empty());  // a bought one was granted and finished
    ASSERT_NE(t.g.world().first<InstantShopTem>(), nullptr);
    t.g.tap(InstantShopTem::closeX, InstantShopTem::closeY);  // the finger is the game's again
    EXPECT_EQ(t.g.world().first<InstantShopTem>(), nullptr);
    t.g.step(InstantShopTem::handBackFrames);
  }
}

}  // namespace
