#pragma once
// The pack-granting object: the start-up creates exactly one and it lives for the whole run.
//
// Every pack is sold through one flow. A buy button calls buyPack, which asks the store; the
// store's answer arrives here. A purchased answer whose transaction id was never granted
// runs grantPack, and the id is recorded in the same save as the grant, so no file holds
// one without the other; once that save is on the disk the store is told the purchase is
// kept (finish). An id granted before is only finished. Cancelled and failed answers grant
// and book nothing; a failed one shows a short message. Purchases the store still holds
// open at a start (answered while the game was closed, or cut short) are granted the same
// way when Play first begins. The later buy buttons (starter pack, inferno offer, gold
// card, fire sale, piggy-bank keys) go through the same buyPack.
#include "runtime/core/instance.h"

class MakeMoneyParent : public rt::Instance {
 public:
  double BuyId = 0;                   // the pack being granted; 0 between grants
  double DontShowPurchaseThanks = 0;  // 1 while the grant under way shows no thanks

  // Applies the pack in BuyId: its contents, the purchase extras, the booking and the
  // telemetry, then saves. A number outside the pack table grants and books nothing.
  void grantPack();

 protected:
  virtual void grantPurchaseExtras() = 0;
};

class MakeMoney : public MakeMoneyParent {
 public:
  void onStep() override;  // the desktop test store's confirmation, while it waits
  void onSceneStart() override;
  void onPurchaseReply(const rt::PurchaseReply& r) override;

 protected:
  // The purchase bonus card and the thanks popup.
  void grantPurchaseExtras() override;

 private:
  void grantPaid(const rt::PurchaseReply& r);
  bool openOnesGranted_ = false;
};
