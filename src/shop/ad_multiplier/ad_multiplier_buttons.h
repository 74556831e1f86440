#pragma once
// The multiplier panel's two ways up the ladder: a video, or gems once a step was ever
// taken.
#include "shop/adverts/ad_button_parent.h"
#include "shop/payment/gem_payment.h"
#include "tower/common/press_bump.h"

class watchAdButton : public AdButtonParent {
 public:
  static constexpr double homeX = 365, belowPanel = 72, besideGems = 135, goldCardLower = 10;
  watchAdButton();
  void onCreate() override;  // under the panel, beside the gem button when there is one
  void grantReward() override { grantAdMultiplierStep(); }
  // The video counted, one more toward the combo, the step, the icon and the button
  // refreshed, a full combo's bonus, saved.
  void grantAdMultiplierStep();

 protected:
  bool takesTap() override;                         // the panel is Wait
  std::function<void()> rewardOnceGone() override;  // the step, without the panel

 private:
  // The video counted, one more toward the combo, the step, the icon refreshed.
  static void countMultiplierVideo();
};

class goldAdMultiplierButton : public rt::Instance, public GemBuyButton {
 public:
  static constexpr double homeX = 175, belowPanel = 111, goldCardLower = 10;
  static constexpr double price = 50;  // half while the gold credit card runs
  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  // While the panel is Wait: with the gems, pays and steps; with too few, the instant gem
  // shop over the panel.
  void onTap() override;
  // The step for gems: no video counted, nothing toward the combo.
  void buyAdMultiplierStep();

  enum Timer { show = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({show});
  double Price = price;

 private:
  void grantGemPurchase() override;
  GemShopHost gemShopHost() override;
  tower::PressBump bump;
};
