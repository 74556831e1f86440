// The inferno banner inside the multiplier panel: its tap buys the inferno pack through the
// store only while the panel waits, and the grant takes every inferno banner away.
#include <gtest/gtest.h>

#include "presentation/focus_panel.h"
#include "shop/ad_multiplier/three_times_tem.h"
#include "shop/advert_game.h"
#include "shop/offers/inferno_offer_3x_ad.h"
#include "shop/packs/pack_id.h"
#include "state/controller.h"

namespace {

TEST(InfernoBanner, ATapBuysThePackOnceWhileItsPanelWaits) {
  AdvertGame a;
  a.start([](Controller& c) {
    c.Total3xAdsWatched = 3;
    c.CanShow3xAdOffers = 1;
  });
  ASSERT_TRUE(a.openMultiplierPanel());
  a.g().step(5);
  rt::World& w = a.g().world();
  const InfernoOffer_3xAD* banner = a.first<InfernoOffer_3xAD>();
  ASSERT_NE(banner, nullptr);
  w.create<InfernoOffer_3xAD>(100, 100, 0);  // a second banner, as another panel would show
  const double x = banner->x, y = banner->y, multiplier = Co().PernamentMultiplier;

  a.first<threeTimesTem>()->State = Focus::Busy;
  a.g().tap(x, y);
  EXPECT_TRUE(a.g().purchases().requests.empty()) << "the panel does not take taps";

  a.first<threeTimesTem>()->State = Focus::Wait;
  a.g().tap(x, y);
  ASSERT_EQ(a.g().purchases().requests.size(), 1u);
  EXPECT_EQ(a.g().purchases().requests[0], packRow(PackId::InfernoOffer)->productId);
  const rt::PurchaseReply paid = a.g().answerPurchase(rt::PurchaseOutcome::purchased, "inferno-1");
  a.g().step();
  EXPECT_EQ(Co().InfernoOfferOn, 0);
  EXPECT_EQ(w.count<InfernoOffer_3xAD>(), 0);
  const double granted = Co().PernamentMultiplier;
  EXPECT_GT(granted, multiplier);

  a.g().purchases().send(paid);  // the store confirms the same purchase again
  a.g().step();
  a.g().tap(x, y);
  EXPECT_EQ(Co().PernamentMultiplier, granted);
  EXPECT_EQ(a.g().purchases().requests.size(), 1u);
}

}  // namespace
