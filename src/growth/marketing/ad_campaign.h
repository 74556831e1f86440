#pragma once
// The premium campaign controls of the marketing panel: the four choice icons and the
// launch button.
#include "presentation/shown_later.h"
#include "shop/payment/gem_payment.h"
#include "tower/common/press_bump.h"

class AdCampaignIcons : public ShownLater {
 public:
  void onCreate() override;
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  static constexpr double placeY = 697, pointerAbove = 80, iconDepth = -33;

  int idd = 1;  // the CampaignKind, written by the panel

 private:
  void onShow() override;
};

class AdCampaignButton : public ShownLater, public GemBuyButton {
 public:
  void onCreate() override;
  void onStep() override;
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  static constexpr double placeX = 565, placeY = 901, buttonDepth = -34;

  void priceCampaign();
  double myPrice = 0;  // gems

 private:
  void onShow() override;
  void grantGemPurchase() override;  // the campaign launched
  GemShopHost gemShopHost() override { return {}; }
  tower::PressBump bump_;
};
