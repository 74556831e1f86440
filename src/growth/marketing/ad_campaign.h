#pragma once
// The premium campaign controls of the marketing panel: the four choice icons and the
// launch button.
#include "runtime/core/instance.h"
#include "tower/common/press_bump.h"

class AdCampaignIcons : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  enum Timer { place = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({place});
  static constexpr double placeY = 697, pointerAbove = 80, iconDepth = -33;

  int idd = 1;  // the CampaignKind, written by the panel
};

class AdCampaignButton : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onStep() override;
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  enum Timer { place = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({place});
  static constexpr double placeX = 565, placeY = 901, buttonDepth = -34;

  void priceCampaign();
  double myPrice = 0;  // gems

 private:
  void launch();
  tower::PressBump bump_;
};
