#pragma once
// The lobby's find button, which searches for an opponent and can cancel the search, and its
// refill button, which buys the missing electricity with gems.
#include "presentation/shown_later.h"
#include "runtime/draw/view.h"
#include "shop/payment/gem_payment.h"
#include "tower/common/press_bump.h"

class AttackModeTem;

class FinalAttackButton : public ShownLater {
 public:
  static constexpr double homeDepth = -41, idleDy = 217, cancelDy = 228;
  static constexpr double alone = rt::screenMidX, besideRefill = 492;
  static constexpr int minSearch = 100, maxSearch = 150, retryFrames = 120;
  enum Timer { endOpponentSearch = 1, unblockTaps = 2 };
  static constexpr rt::TimerSlots timers = ShownLater::timers.with({endOpponentSearch, unblockTaps});

  void onCreate() override;
  void onStep() override { bump.step(); }
  void onTap() override;
  void onTimer(int slot) override;
  void onDestroy() override;
  void onDraw(rt::Draw& d) override;

  void layOutFindButton();
  void onElectricityRefilled();

  int canTap = 1;
  rt::InstanceId tutorialArrow = rt::noInstance;
  tower::PressBump bump;

 private:
  void onShow() override;
  void findTap(AttackModeTem& lobby);
  void cancelTap(AttackModeTem& lobby);
  void blockTaps(int frames);
  void flash();
};

class FillElectricityButton : public rt::Instance, public GemBuyButton {
 public:
  static constexpr double homeX = 228, homeDepth = -41, idleDy = 217, searchDy = 218;
  static constexpr int firstPriceFrames = 5, priceFrames = 120;
  enum Timer { refreshRefillPrice = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({refreshRefillPrice});

  void onCreate() override;
  void onStep() override { bump.step(); }
  void onTap() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  void layOutRefillButton();

  double GemPrice = 100;
  tower::PressBump bump;

 private:
  void grantGemPurchase() override;  // the electricity filled up to its limit
  GemShopHost gemShopHost() override;
};

// Whole gems for the electricity missing up to the limit: 1 per 1.5, at least 1.
double refillGemPrice(double power, double limit);
