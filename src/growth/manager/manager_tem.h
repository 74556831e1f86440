#pragma once
// The general manager's panel: the offline limit now and after the next purchase, the
// manager's level, and the gem button that hires or upgrades. It is shown at once, over the
// offline report or the shop, and holds whichever of them opened it until it closes.
#include <string>

#include "presentation/shown_later.h"
#include "presentation/tem_parent.h"
#include "runtime/draw/view.h"
#include "shop/payment/gem_payment.h"
#include "tower/common/press_bump.h"

class ManagerTem : public temParent {
 public:
  static constexpr double homeX = 195, homeY = 527, homeDepth = -41;
  enum Timer { setUp = 0 };
  static constexpr rt::TimerSlots timers = temParent::timers.with({setUp});

  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void closePanel() override;

  void refreshManagerTexts();

  std::string CurTime, NextTime;
  rt::InstanceId myBuyButton = rt::noInstance;

 private:
  bool shown_ = false;
  long stampFrom_ = 0;  // the backdrop starts the frame after the buttons
};

// The panel's gem button: buys the next manager level at the price it shows.
class managerBuyButton : public ShownLater, public GemBuyButton {
 public:
  static constexpr double homeX = rt::screenMidX, homeY = 1199, homeDepth = -43;

  void onCreate() override;
  void onStep() override { bump.step(); }
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  void refreshPrice();

  double Price = 0;
  int pricePicture = 0;  // the normal or the gold-card price picture; its frame: hire or upgrade
  rt::InstanceId panel = rt::noInstance;  // written by the panel at once
  tower::PressBump bump;

 private:
  void onShow() override { refreshPrice(); }
  void grantGemPurchase() override;  // the next manager level
  GemShopHost gemShopHost() override;
};
