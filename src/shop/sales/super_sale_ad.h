#pragma once
// The super-sale banner shown inside another panel, which it names by placeID: the sale's
// three items, its discount and time left, and its buy button.
#include <array>
#include <string>

#include "presentation/shown_later.h"
#include "runtime/draw/view.h"
#include "shop/payment/gem_payment.h"
#include "tower/common/press_bump.h"

class SuperSaleAd : public ShownLater {
 public:
  static constexpr double bannerDepth = -41, bannerX = rt::screenMidX;
  static constexpr double itemXs[3] = {130, 360, 590};

  void onCreate() override;
  void onDestroy() override;  // its buy button goes with it
  void onDraw(rt::Draw& d) override;
  void closePanel() { destroy(); }  // raised by its host's close and by the purchase

  // Each item's picture, scale, title and booster mark, from the sale as it stands.
  void refreshSuperSaleItems();
  void showSuperSaleButton();
  // A new sale was drawn while the banner shows: its items, and its button's price.
  void takeNewSale();

  std::string placeID;  // OfferBannerPlace: written by the host at once
  std::array<int, 3> ItemSpr{};
  std::array<double, 3> ItemScale{};
  std::array<std::string, 3> ItemTitle;
  std::array<bool, 3> IsBooster{};
  int SaleBought = 0;
  rt::InstanceId myBuyButton = rt::noInstance;

 private:
  void onShow() override;  // stands where its place says, then fills in and shows
};

// The price is taken when the button is made and again when a new sale is drawn under it,
// so the price shown is always the one charged.
class SuperSaleBuyButton : public ShownLater, public GemBuyButton {
 public:
  static constexpr double belowBanner = 122, buttonDepth = -42;

  void onCreate() override;
  void onStep() override { image_xscale = image_yscale = (bump.step(), bump.size); }
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  // The three items given at once, the multipliers as one grant.
  void grantSuperSaleItems();
  void refreshPrice();  // the sale's price, halved while the gold credit card runs

  std::string placeID;  // copied from the banner
  rt::InstanceId banner = rt::noInstance;
  double ActualPrice = 0;

 private:
  void onShow() override;
  void grantGemPurchase() override;  // the items, and the next sale at once
  GemShopHost gemShopHost() override;
  tower::PressBump bump;
};
