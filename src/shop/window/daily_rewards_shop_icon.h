#pragma once
// The shop window's shortcut to the daily rewards, at the left of its title: a tap opens
// the daily-reward panel over the shop, which holds the shop until it closes.
#include "runtime/core/instance.h"
#include "tower/common/press_bump.h"

class DailyRewardsShopIcon : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override { bump.step(); }
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  tower::PressBump bump;
};
