#pragma once
// Desktop builds sell through a test store: while it waits for an answer, this confirmation
// is drawn over everything with the pack's name and price. It takes every touch of the
// screen, so nothing under it acts, and Buy or Cancel answers the store.
#include "runtime/core/instance.h"

class TestPurchaseWindow : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override;           // gone once the store waits no more
  void onGlobalRelease() override;  // Buy or Cancel, where the finger lifts
  void onDraw(rt::Draw& d) override;

  static constexpr double windowDepth = -10000;
  static constexpr double buyX = 250, cancelX = 470, buttonsY = 770;
  static constexpr double buttonHalfW = 100, buttonHalfH = 45;
};

// Opens the confirmation when the test store waits and none shows; nothing on other stores.
void showTestPurchaseWindow();
