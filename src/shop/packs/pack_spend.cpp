/*
 * Books a delivery in the running totals and reports them; a name without a row books nothing.
 */
#include "shop/packs/pack_spend.h"

#include "shop/packs/pack_id.h"
#include "state/controller.h"
#include "state/telemetry.h"

void scr_totalEUROSpend(const std::string& name) {
  const PackRow* pack = packBySpendName(name);
  if (!pack) return;
  Controller& c = Co();
  c.TotalEURSpend += pack->euros;
  c.writeKeysNow({c.TotalEURSpend});
  scr_fireStoreSend("Euros Spent", "EUR " + telemetryText(c.TotalEURSpend));
  // A reference, so the increment lands in the Controller and the amount sent includes this
  // delivery.
  double& bought = c.TotalIAPsBought[size_t(pack->number)];
  bought += 1;
  scr_fireStoreSend("IAP Bought", "ID " + telemetryText(pack->number) + " Amount:" + telemetryText(bought));
}
