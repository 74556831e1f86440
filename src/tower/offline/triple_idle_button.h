#pragma once
// The gem boost of the offline report: ten times the earnings for gems.
#include "runtime/core/instance.h"
#include "shop/payment/gem_payment.h"
#include "tower/common/press_bump.h"

class TripleIdleButton : public rt::Instance, public GemBuyButton {
 public:
  static constexpr double homeX = 485, homeY = 570, homeDepth = -31;
  static constexpr double fullPrice = 100;
  void onCreate() override;
  void onStep() override { bump.step(); }
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  double Price = fullPrice;  // halved while the gold credit card ran at the creation
  int Discounted = 0;

 private:
  void grantGemPurchase() override;  // the report's earnings raised tenfold
  GemShopHost gemShopHost() override;
  tower::PressBump bump;
};
