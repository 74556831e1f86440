#pragma once
// The cards of the shop's sales tab: one pack offer each, in a column that scrolls as one,
// each with a buy button that follows it. The gold card's button opens the card's offer.
#include <string>
#include <vector>

#include "shop/window/shop_move.h"

enum class SalesCardId : int {
  infernoOffer = 1,
  multiplierPack = 2,
  timeTravelPack = 3,
  goldCreditCard = 4,
  gigaPack = 5,
  megaPack = 6
};

// The order the tab creates its cards in; a card is built only while its offer is on.
inline constexpr SalesCardId salesBuildOrder[] = {SalesCardId::megaPack,       SalesCardId::gigaPack,
                                                  SalesCardId::goldCreditCard, SalesCardId::timeTravelPack,
                                                  SalesCardId::multiplierPack, SalesCardId::infernoOffer};
bool salesCardBuilt(SalesCardId card);

class MostPopularSale : public ShopMove {
 public:
  static constexpr double cardDepth = -31;
  enum Timer { shine = 1 };
  static constexpr rt::TimerSlots timers = ShopMove::timers.with({shine});
  static constexpr double firstShineMin = 5, firstShineMax = 30, shineMin = 35, shineMax = 65;
  static constexpr double shineReach = 150;

  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void onDestroy() override;  // its button goes with it

  SalesCardId idd = SalesCardId::multiplierPack;  // written by the shop at once
  rt::InstanceId buyButton = rt::noInstance;

 private:
  void onShow() override;
  std::vector<std::string> lines_;  // what the card lists, fixed for its kind
};

class MostPopularSaleButton : public rt::Instance {
 public:
  static constexpr double buttonDepth = -32, fromCardX = 168, fromCardY = 123;
  static constexpr double tapTop = 330, tapBottom = 1130;  // finger y the buttons answer within
  enum Timer { show = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({show});

  void onCreate() override;
  void onTimer(int slot) override;
  void onStep() override;  // stands on its card
  void onTap() override;
  void onDraw(rt::Draw& d) override;
  // The gold card's button shows whether the card runs.
  void refreshGoldCardBuyButton();

  SalesCardId idd = SalesCardId::multiplierPack;  // written by its card at once
  rt::InstanceId card = rt::noInstance;
};
