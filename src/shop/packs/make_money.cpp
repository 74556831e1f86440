#include "shop/packs/make_money.h"

#include "inventory/boosting_booth_icon.h"
#include "inventory/grant_booster_card.h"
#include "presentation/sound.h"
#include "presentation/toasts.h"
#include "runtime/core/world.h"
#include "runtime/services/platform.h"
#include "shop/packs/diamond_shooter_fx.h"
#include "shop/packs/granted_purchases.h"
#include "shop/packs/pack_contents.h"
#include "shop/packs/pack_spend.h"
#include "shop/packs/permanent_multiplier.h"
#include "shop/packs/purchase_thanks.h"
#include "shop/packs/test_purchase_window.h"
#include "shop/window/shop_tem.h"
#include "state/controller.h"
#include "state/save_file.h"
#include "state/telemetry.h"

namespace {

rt::PurchaseService& store() { return *rt::world().platform().purchases; }

void logPurchase(const std::string& line) { rt::world().platform().device->debugLog("purchase: " + line); }

void sendDeliveryTelemetry(const PackRow& pack) {
  fb_send(pack.appEvent);
  fb_send("Bought IAP");
  scr_totalEUROSpend(pack.SpendPackName);
  scr_shopPath(pack.path);
}

}  // namespace

void MakeMoneyParent::grantPack() {
  const PackId id = static_cast<PackId>(int(BuyId));
  const PackContents* contents = packContents(id);
  const PackRow* pack = packRow(id);
  if (!contents || !pack) {
    BuyId = 0;
    DontShowPurchaseThanks = 0;
    return;
  }
  Controller& c = Co();
  if (!contents->thanks) DontShowPurchaseThanks = 1;
  c.Diamonds += contents->gems;
  c.TotalGemsGained += contents->gems;
  if (contents->shower > 0) showerGems(contents->shower);
  if (contents->multiplier > 0) grantPernamentMultiplier(contents->multiplier);
  for (const PackCards& cards : contents->cards)
    if (cards.kind != 0) grantBoosterCard(cards.kind, BoosterDuration::min5, cards.count);
  if (contents->chests.count > 0) addChestToInventory(contents->chests.kind, contents->chests.count);
  if (contents->effects) contents->effects();
  sendDeliveryTelemetry(*pack);

  grantPurchaseExtras();
  if (BoostingBoothIcon* icon = rt::world().first<BoostingBoothIcon>()) icon->refreshInventoryTick();
  playEffectSound("snd_Buying");
  BuyId = 0;
  DontShowPurchaseThanks = 0;
  scr_fireStoreSend("Total Gems Gained", c.TotalGemsGained);
  c.Saving();
  c.scr_boostingBoothSave();
}

// The purchase tag is "x50" from the start and nothing changes it: one 10-minute card of the
// x50 booster with every pack.
void MakeMoney::grantPurchaseExtras() {
  grantBoosterCard(X50, BoosterDuration::min10, 1);
  if (DontShowPurchaseThanks != 1)
    rt::world().create<PurchaseThanks>(0, 0, 0)->RewardID = Co().NextPurchaseTag;
  if (shopTem* shop = rt::world().first<shopTem>()) shop->refreshShopTag();
}

void MakeMoney::onStep() { showTestPurchaseWindow(); }

// The open purchases wait for Play: their grant shows its thanks and its gem shower there.
void MakeMoney::onSceneStart() {
  if (openOnesGranted_ || rt::world().sceneName() != "Play") return;
  openOnesGranted_ = true;
  for (const rt::PurchaseReply& r : store().unfinished()) grantPaid(r);
}

void MakeMoney::onPurchaseReply(const rt::PurchaseReply& r) {
  switch (r.outcome) {
    case rt::PurchaseOutcome::purchased: grantPaid(r); break;
    case rt::PurchaseOutcome::failed: showToast<PurchaseFailedUI>(); break;
    case rt::PurchaseOutcome::cancelled: break;
  }
}

// A purchase the game cannot keep (an id it could not save, a product it does not sell) is
// left open: the store gives it back at the next start, or refunds it.
void MakeMoney::grantPaid(const rt::PurchaseReply& r) {
  if (!plainTransactionId(r.transactionId)) return logPurchase("an id that cannot be kept");
  if (purchaseGranted(r.transactionId)) return store().finish(r.transactionId);
  const PackRow* pack = packForProduct(r.productId);
  if (!pack) return logPurchase("no pack sells " + r.productId);
  {
    SaveTogether oneFile;
    recordGrantedPurchase(r.transactionId);
    BuyId = double(pack->id);
    grantPack();
  }
  if (Co().waitUntilSaved()) store().finish(r.transactionId);
}
