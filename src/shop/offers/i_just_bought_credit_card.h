#pragma once
// The celebration after the gold credit card is bought: the card over its rays with its
// titles and bonus, flashing now and then. From 45 frames on a tap anywhere closes it and
// gives the focus back to whoever opened the offer.
#include "runtime/core/instance.h"
#include "shop/offers/credit_card_popup.h"

class IJustBoughtCreditCard : public rt::Instance {
 public:
  enum Timer { showScreen = 0, allowTap = 1, flash = 2 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({showScreen, allowTap, flash});
  static constexpr double screenDepth = -55;
  static constexpr int tapFrames = 45, firstFlashFrames = 5;
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void onGlobalTap() override;
  void closePanel();

  GoldCardPlace placeID = GoldCardPlace::none;  // copied from the offer
  double canTap = 0;
};
