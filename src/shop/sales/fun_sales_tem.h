#pragma once
// The fun-sales window: the nine deals as cards in a 3 x 3 grid with the time left of their
// period. It holds the play screen while it shows and hands it back when it closes.
#include <string>

#include "presentation/focus_panel.h"
#include "presentation/shown_later.h"
#include "shop/payment/gem_payment.h"
#include "tower/common/press_bump.h"

class funSalesTem : public FocusPanel {
 public:
  static constexpr double panelDepth = -40, closeX = 658, closeY = 145, closeDepth = -42;
  static constexpr int handBackFrames = 15;
  enum Timer { showCards = 0 };
  static constexpr rt::TimerSlots timers = FocusPanel::timers.with({showCards});

  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  // Takes the cards and the close button away; a window closed for new deals opens a fresh
  // one in its place, else the play screen is handed back.
  void closePanel() override;
  void showFunSaleCards();

  int RefreshDealsState = 0;  // 1: the period restarted, so close opens a new window
  rt::InstanceId XButton = rt::noInstance;
};

// One deal, bought by a tap while its window takes taps; its price is fixed when it places
// itself, so the price shown is the price charged.
class funSaleCard : public ShownLater, public GemBuyButton {
 public:
  static constexpr double columnXs[3] = {140, 360, 580}, rowYs[3] = {335, 615, 895};
  static constexpr double rowDepths[3] = {-41, -42, -43};

  void onCreate() override;
  void onStep() override { bump.step(); }
  void onTap() override;
  void onDraw(rt::Draw& d) override;
  void grantFunSaleItem();

  int idd = 1;  // the slot, 1..9
  int ItemSpr = -1;
  double ItemScale = 1;
  std::string ItemTitle;
  bool IsBooster = false;
  double TruePrice = 0;

 private:
  void onShow() override;            // its place in the grid, its item and its price
  void grantGemPurchase() override;  // the item, and the card marked bought
  GemShopHost gemShopHost() override { return {.place = InstantShopPlace::funSales}; }
  tower::PressBump bump;
};
