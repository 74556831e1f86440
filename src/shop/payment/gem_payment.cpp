/*
 * Spends gems in one call: the balance test, then either the instant shop and false, or payment,
 * grant, report and save.
 */
#include "shop/payment/gem_payment.h"

#include "presentation/focus_panel.h"
#include "runtime/core/world.h"
#include "state/controller.h"
#include "state/telemetry.h"

void spendGems(double price) {
  Controller& c = Co();
  c.scr_payGems(price);
  scr_gemTotalSpend(c.TotalGemsSpend);
}

bool payGems(double price, const GemSpendReason& reason, const GemShopHost& host,
             const std::function<void()>& grant) {
  Controller& c = Co();
  // Written so that a price that is no number is never paid.
  if (!(c.Diamonds >= price)) {
    auto* shop = rt::world().create<InstantShopTem>(0, 0, InstantShopTem::shopDepth);
    shop->placeID = host.place;
    // Without a host panel Par keeps its created value.
    if (host.par) shop->Par = host.par->id;
    if (host.holdNow) host.holdNow->State = Focus::Busy;
    return false;
  }
  spendGems(price);
  if (grant) grant();
  if (reason) scr_gemSpend(reason());
  // Saved last, so one save holds both the lowered balance and what grant gave.
  c.Saving();
  return true;
}

bool GemBuyButton::buyWithGems(double price, const GemSpendReason& reason) {
  return payGems(price, reason, gemShopHost(), [this] { grantGemPurchase(); });
}
