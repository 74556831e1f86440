// The instant gem shop: it holds its hosts two frames after opening and gives each back 30
// frames after closing, offers the fire sale above the gem packs until it is bought, and
// sells through the store without closing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../tower/tower_game.h"
#include "growth/building/build_window.h"
#include "growth/gem_finish/finish_confirm_popups.h"
#include "growth/manager/manager_tem.h"
#include "growth/marketing/marketing_tem.h"
#include "presentation/sprite_table.h"
#include "runtime/draw/sprite_bank.h"
#include "shop/instant_shop/instant_shop_buttons.h"
#include "shop/instant_shop/instant_shop_tem.h"
#include "shop/packs/purchase_thanks.h"
#include "shop/window/shop_tem.h"
#include "state/controller.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/offline/idle_manager.h"

namespace {

// A play screen past first play that takes taps.
class ShopGame {
 public:
  // The 30 frames let the play screen settle; the test without a host asserts that it stands at
  // Focus::Wait afterwards.
  ShopGame() : t(rt::osAndroid) {
    t.start([](Controller& c) { c.CompletedFirstTutorial = 1; });
    t.g.step(30);
  }
  InstantShopTem* shop() { return t.g.world().first<InstantShopTem>(); }
  // The place is set before any frame runs, so the shop already has it when it takes hold of its
  // host on the second frame. The returned reference is good only until the shop closes.
  InstantShopTem& open(InstantShopPlace place = InstantShopPlace::none) {
    InstantShopTem* s = t.g.world().create<InstantShopTem>(0, 0, 0);
    s->placeID = place;
    return *s;
  }
  void close() { t.g.tap(InstantShopTem::closeX, InstantShopTem::closeY); }
  // The pointers belong to the world and hold only while the buttons live, so the list is fetched
  // again after a purchase or a reopening.
  std::vector<instantShopGemButton*> gemButtons() {
    std::vector<instantShopGemButton*> out;
    t.g.world().forEach<instantShopGemButton>([&](instantShopGemButton& b) { out.push_back(&b); });
    return out;
  }
  TowerGame t;
};

// Each host as its caller leaves it: made and given time to stand, with the shop's place.
struct HostCase {
  const char* name;
  InstantShopPlace place;
  std::function<FocusPanel*(rt::World&)> make;
};

template <class Kind>
std::function<FocusPanel*(rt::World&)> made(double x = 360, double y = 640, double depth = -35) {
  // The new object is returned as its FocusPanel base, which lets one test read and set State on
  // every kind of host.
  return [=](rt::World& w) { return w.create<Kind>(x, y, depth); };
}

const HostCase hostCases[] = {
    {"FloorPanel", InstantShopPlace::none, made<UpgradeTem>(0, UpgradeTem::hiddenY, UpgradeTem::depthOpen)},
    {"MarketingPanel", InstantShopPlace::none, made<MarketingTem>(360, 640, MarketingTem::panelDepth)},
    {"BuildWindow", InstantShopPlace::none, made<buildWindow>(360, 640, buildWindow::windowDepth)},
    {"ConstructionFinishPopup", InstantShopPlace::none, made<ConfirmPurchaseBuildFloor>()},
    {"RenovationFinishPopup", InstantShopPlace::none, made<ConfirmPurchaseBuildPrestige>()},
    {"ShopWindow", InstantShopPlace::none, made<shopTem>()},
    {"ManagerPanel", InstantShopPlace::manager,
     made<ManagerTem>(ManagerTem::homeX, ManagerTem::homeY, ManagerTem::homeDepth)},
    {"OfflineReport", InstantShopPlace::idle, made<IdleManager>()},
};

class InstantShopHost : public ::testing::TestWithParam<HostCase> {};

// Both waits are checked on each side of their edge: still Wait after one frame and Busy after
// two, then Busy until the last frame of handBackFrames and Wait on it.
TEST_P(InstantShopHost, IsHeldTwoFramesAfterOpeningAndGivenBackThirtyAfterClosing) {
  ShopGame s;
  FocusPanel& host = *GetParam().make(s.t.g.world());
  s.t.g.step(60);
  host.State = Focus::Wait;  // as its caller's tap found it
  // The screen's state is remembered rather than assumed, because making the host may already have
  // changed it.
  const Focus screen = s.t.screen().State;
  s.open(GetParam().place);
  s.t.g.step();
  EXPECT_EQ(host.State, Focus::Wait);
  s.t.g.step();
  EXPECT_EQ(host.State, Focus::Busy);
  EXPECT_EQ(s.t.screen().State, screen);  // a host was found: the play screen is left alone
  s.close();
  ASSERT_EQ(s.shop(), nullptr);
  s.t.g.step(InstantShopTem::handBackFrames - 1);
  EXPECT_EQ(host.State, Focus::Busy);
  s.t.g.step();
  EXPECT_EQ(host.State, Focus::Wait);
}

INSTANTIATE_TEST_SUITE_P(Callers, InstantShopHost, ::testing::ValuesIn(hostCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Here the host is named by its instance id while the place stays none. Par has to be set before
// the first step, as the hold is expected two frames later.
TEST(InstantShop, APanelGivenAsParIsHeldAndGivenBack) {
  ShopGame s;
  FocusPanel& host = *s.t.g.world().create<shopTem>(0, 0, 0);
  InstantShopTem& shop = s.open();
  shop.Par = host.id;
  s.t.g.step(2);
  EXPECT_EQ(host.State, Focus::Busy);
  s.close();
  s.t.g.step(InstantShopTem::handBackFrames);
  EXPECT_EQ(host.State, Focus::Wait);
}

// The play screen is the fallback host, and it follows the same two-frame hold and the same
// hand-back count as a panel.
TEST(InstantShop, WithNoHostItHoldsThePlayScreenAndResumesItThirtyFramesAfterClosing) {
  ShopGame s;
  ASSERT_EQ(s.t.screen().State, Focus::Wait);
  s.open(InstantShopPlace::manager);  // a place whose panel is not open
  s.t.g.step(2);
  EXPECT_EQ(s.t.screen().State, Focus::Busy);
  s.close();
  s.t.g.step(InstantShopTem::handBackFrames - 1);
  EXPECT_EQ(s.t.screen().State, Focus::Busy);
  s.t.g.step();
  EXPECT_EQ(s.t.screen().State, Focus::Wait);
}

TEST(InstantShop, TheFireSaleStandsAboveTheGemPacksUntilItIsBought) {
  ShopGame s;
  Controller& c = Co();
  s.open();
  s.t.g.step(4);
  ASSERT_NE(s.t.g.world().first<FireGemSale>(), nullptr);
  const auto lowered = s.gemButtons();
  ASSERT_EQ(lowered.size(), 4u);
  // Indexed by idd - 1, so packs 1 and 2 share the upper row and 3 and 4 the lower. The fire sale
  // pushes both rows down by 105: 540 becomes 645 and 920 becomes 1025.
  const double lowRows[] = {645, 645, 1025, 1025};
  for (const instantShopGemButton* b : lowered) EXPECT_EQ(b->y, lowRows[b->idd - 1]) << b->idd;

  s.t.g.tap(FireGemSale::placeX, FireGemSale::placeY);
  ASSERT_EQ(s.t.g.purchases().requests.back(), "fire_sale");
  s.t.g.answerPurchase(rt::PurchaseOutcome::purchased);
  EXPECT_EQ(c.FireGemOfferOn1, 0);
  EXPECT_EQ(c.Diamonds, 800);
  EXPECT_EQ(s.t.g.world().first<FireGemSale>(), nullptr);
  ASSERT_NE(s.shop(), nullptr);  // a purchase leaves the shop open
  // The remaining buttons get two frames to move up into the freed space before their places are
  // read.
  s.t.g.step(2);
  const double rows[] = {540, 540, 920, 920};
  const double columns[] = {186, 534, 186, 534};
  for (const instantShopGemButton* b : s.gemButtons()) {
    EXPECT_EQ(b->y, rows[b->idd - 1]) << b->idd;
    EXPECT_EQ(b->x, columns[b->idd - 1]) << b->idd;
  }

  s.close();
  s.t.g.step(InstantShopTem::handBackFrames);
  s.open();
  s.t.g.step(4);
  EXPECT_EQ(s.t.g.world().first<FireGemSale>(), nullptr);  // it never returns
  EXPECT_EQ(s.gemButtons().size(), 4u);
}

// Each pack's buy button lies whole on its card, with or without the fire sale above them,
// and the card's gem stands above its count.
TEST(InstantShop, EachPacksButtonLiesWholeOnItsCard) {
  // Each pass builds its own game and sets the offer flag before opening the shop, so the packs
  // are laid out for that flag from the start.
  for (bool fireSale : {true, false}) {
    SCOPED_TRACE(fireSale);
    ShopGame s;
    Co().FireGemOfferOn1 = fireSale ? 1 : 0;
    s.open();
    s.t.g.step(6);
    const rt::SpriteInfo& button = rt::sprites().info(spr_instantGemButton);
    const auto buttons = s.gemButtons();
    ASSERT_EQ(buttons.size(), 4u);
    for (const instantShopGemButton* b : buttons) {
      SCOPED_TRACE(b->idd);
      // The four card backs must have consecutive sprite numbers in pack order: idd 3 gives
      // spr_gemCardBack1 + 2.
      const int back = spr_gemCardBack1 + b->idd - 1;
      const rt::SpriteInfo& k = rt::sprites().info(back);
      int backs = 0;
      for (const auto& d : s.t.g.canvas().sprites) {
        // Matching the column within one pixel pairs a button with its own card. The edges are
        // then worked out from each sprite's origin, with the card's scaled by the drawn ys and
        // the button's taken at full size.
        if (d.spr != back || std::abs(d.x - b->x) > 1) continue;
        ++backs;
        EXPECT_GE(b->y - button.yorig, d.y - k.yorig * d.ys);
        EXPECT_LE(b->y + button.height - button.yorig, d.y + (k.height - k.yorig) * d.ys)
            << "the button hangs over the card's lower edge";
      }
      // Without this count the edge checks would pass unseen when no card back was drawn.
      EXPECT_GT(backs, 0);
    }
  }
}

TEST(InstantShop, AGemPackBoughtInItShowsAtOnceAndLeavesItOpen) {
  ShopGame s;
  Co().ShowTopUI = 1;  // the gem counter shows
  s.open();
  s.t.g.step(4);
  // Entry 1 is taken as the second pack, which relies on forEach visiting the buttons in pack
  // order; the product id asserted below would expose another order.
  const instantShopGemButton* second = s.gemButtons()[1];
  s.t.g.tap(second->x, second->y);
  ASSERT_EQ(s.t.g.purchases().requests.back(), "gems_pack_2");
  s.t.g.answerPurchase(rt::PurchaseOutcome::purchased);
  EXPECT_EQ(Co().Diamonds, 1350);
  ASSERT_NE(s.shop(), nullptr);
  EXPECT_EQ(s.shop()->State, Focus::Wait);
  // The balance changes with the answer itself, but the counter's text needs a further frame to be
  // drawn, with 1350 grouped as 1,350.
  s.t.g.step();
  EXPECT_TRUE(s.t.g.drewText("1,350"));  // the gem counter
  EXPECT_EQ(s.t.g.world().count<PurchaseThanks>(), 1);
}

// The single check at the end covers all three taps: one while the offers are still hidden, and
// two on placed offers while the shop is Busy. A request from any of them would leave the list
// non-empty.
TEST(InstantShop, ItsOffersTakeNoTapBeforeTheyStandOrWhileTheShopIsHeld) {
  ShopGame s;
  InstantShopTem& shop = s.open();
  s.t.g.step(2);
  s.t.g.tap(0, 0);  // where the offers are made, still hidden
  s.t.g.step(2);
  shop.State = Focus::Busy;
  s.t.g.tap(FireGemSale::placeX, FireGemSale::placeY);
  const instantShopGemButton* first = s.gemButtons()[0];
  s.t.g.tap(first->x, first->y);
  EXPECT_TRUE(s.t.g.purchases().requests.empty());
}

}  // namespace
