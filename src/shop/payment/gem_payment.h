#pragma once
// The one way a gem price is paid. Too few gems open the instant gem shop over the screen
// that asked the price; enough are taken, reported and saved at once with what they buy, so
// a closed game never loses the purchase or pays it twice.
#include <functional>
#include <string>

#include "shop/instant_shop/instant_shop_tem.h"

// How the instant gem shop stands over the screen that asked the price.
struct GemShopHost {
  InstantShopPlace place = InstantShopPlace::none;  // the shop's placeID, for a host it finds by name
  FocusPanel* par = nullptr;                        // the shop's Par, the host panel itself
  FocusPanel* holdNow = nullptr;  // held Busy from the tap on, not only once the shop stands
};

// The text of the spend's "Gem Spend:" report, read once the grant is made; none sends none.
using GemSpendReason = std::function<std::string()>;

// Takes the gems and reports the new total; tests nothing and saves nothing.
void spendGems(double price);

// False, paying nothing, when Diamonds falls short of price: the instant gem shop opens over
// host. Otherwise pays, applies grant, reports reason and saves, in that order; true.
bool payGems(double price, const GemSpendReason& reason, const GemShopHost& host,
             const std::function<void()>& grant = {});

// A button whose tap buys something with gems through payGems.
class GemBuyButton {
 protected:
  ~GemBuyButton() = default;
  // What the gems buy, applied between the payment and its save.
  virtual void grantGemPurchase() = 0;
  // The screen the instant gem shop opens over when gems are short.
  virtual GemShopHost gemShopHost() = 0;
  bool buyWithGems(double price, const GemSpendReason& reason = {});
};
