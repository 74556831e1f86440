#pragma once
// The buy-amount toggle of the floor panel's general tab: 1, 10, 50 or 250 levels a tap.
#include "runtime/core/instance.h"
#include "tower/floor_panel/bundle_kind.h"

// The amount after a (1 -> 10 -> 50 -> 250 -> 1); anything else starts over at 1.
int nextBuyAmount(int a);

class MultiSaleButton : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  enum Timer { enablePress = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({enablePress});
  int MultiSale = 1;
  int CanPress = 1;
};
