#pragma once
// The chest offer panel: a chest, the gold it holds and the button that buys it. Opened
// from a chest card of the shop, it slides in over the shop; opened by the VIP guest, it
// offers its Treasure chest for a video, with the count toward the combo chest and an offer
// banner. A chest bought from it opens at once and the chest screen hands the focus back
// at its end.
#include <string>

#include "inventory/chests/chest_kind.h"
#include "presentation/tem_parent.h"
#include "runtime/draw/view.h"
#include "shop/adverts/ad_button_parent.h"
#include "shop/payment/gem_payment.h"

class VipCustomerTem : public temParent {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void closePanel() override;
  void onPanelLanded() override;
  void onPanelGone() override;
  // Outside the shop, from the third advert watched: one offer banner ("GoldChestAd").
  void showChestOfferDeal();

  enum Timer { applyChestOfferKind = 0, flashComboChest = 1, shineChest = 2 };
  static constexpr rt::TimerSlots timers =
      temParent::timers.with({applyChestOfferKind, flashComboChest, shineChest});
  static constexpr double startX = rt::screenMidX, startY = -500, panelDepth = -37;
  static constexpr double restY = 525, restInShopY = 575;
  static constexpr int handBackFrames = 15;
  static constexpr double infernoY = 1223, infernoDepth = -38;
  static constexpr const char* offerPlace = "GoldChestAd";  // the banners' OfferBannerPlace

  ChestKind ChestType = ChestKind::Treasure;  // written by the opener at once
  double myPrice = 0, myPriceMonada = 0;      // the chest's gold, written by the opener at once
  std::string rewardText = "0";
  std::string ChestTitle;
  int CreateAChest = 0;  // 1: closed because a chest was opened from it
  int ChestSpr = rt::noSprite;

 private:
  void buildChestRewardText();
  void drawComboRow(rt::Draw& d);
  bool inShop_ = false;
};

// The panel's video buy, offered by the VIP guest: a watched video raises the chest-gold
// multiplier and opens the Treasure chest at once as an advert chest.
class VipCustomerButton : public AdButtonParent {
 public:
  VipCustomerButton();
  void grantReward() override { grantVipChestAd(); }
  void grantVipChestAd();
  static constexpr double placeX = 365, placeY = 676, buttonDepth = -38, scale = 0.9;

 protected:
  bool takesTap() override;
  // The chest kept for the main screen, the raised multiplier with it.
  std::function<void()> rewardOnceGone() override;

 private:
  // The video counted, the chest-gold multiplier raised, the VIP guest gone.
  static void countVipChestVideo();
};

// The panel's gem buy: the chest's gem price, and with enough gems the chest opened at
// once; with too few the instant gem shop opens over the panel.
class ChestBuyIAPButton : public rt::Instance, public GemBuyButton {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  enum Timer { show = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({show});
  static constexpr double placeX = 365, placeY = 728, buttonDepth = -38;

  ChestKind kind = ChestKind::Treasure;  // written by the panel at once
  double price = 0;

 private:
  void grantGemPurchase() override;  // the chest, opened at once
  GemShopHost gemShopHost() override;
};
