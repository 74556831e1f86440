#pragma once
// A row of the shield shop: one shield kind with its price, or its cooldown's time left.
// A purchase needs the network and only marks what was bought; the web clock's next answer
// turns the marks into end dates.
#include <string>

#include "presentation/shown_later.h"
#include "shop/payment/gem_payment.h"
#include "tower/common/press_bump.h"

class ShieldBuyButton : public ShownLater, public GemBuyButton {
 public:
  static constexpr double rowX = 557, firstDy = -127, rowStep = 183, buttonDepth = -42;
  void onCreate() override;
  void onStep() override { bump.step(); }
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  void refreshShieldBuyButton();

  int idd = 1;  // the shield kind, 1..shieldKinds
  double Price = 0;
  rt::InstanceId specialID = rt::noInstance;  // its shop

 protected:
  void onShow() override;

 private:
  void grantGemPurchase() override;  // the shield and its cooldown marked
  GemShopHost gemShopHost() override;
  tower::PressBump bump;
};

// Days, hours and minutes left as the shop and the head-up display show them: "2d 5h ",
// "5h 12m ", "12m " (the minutes only below a day).
std::string shieldTimeText(double days, double hours, double minutes);
