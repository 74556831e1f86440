/*
 * Keeps the chest being opened in the Controller's PendingChest fields and opens it again after a
 * quit. The record is filled in order: the take, the price, the number of cards, then the place of
 * each granted card, the last of which wipes it. pendingChest checks the raw fields and turns them
 * into a record for the screens to resume from. PendingChestResume looks each frame whether the
 * way is free, then hands the chest to a SoloChestOpening.
 */
#include "inventory/chests/pending_chest.h"

#include "inventory/chests/chest_opening.h"
#include "inventory/chests/solo_chest_opening.h"
#include "presentation/focus_panel.h"
#include "runtime/core/world.h"
#include "state/controller.h"

namespace {

// Looks at the kind number alone, not at the counts, which is enough to tell whether a later step
// has a record to add to.
bool kept() { return chestKindFromNumber(Co().PendingChest).has_value(); }

void clearRecord(Controller& c) {
  c.PendingChest = 0;
  c.PendingChestFromAd = 0;
  c.PendingChestPriced = 0;
  c.PendingChestGold = 0;
  c.PendingChestGoldMonada = 0;
  c.PendingChestCards = 0;
  c.PendingChestCardsGiven = 0;
}

}  // namespace

std::optional<PendingChestRecord> pendingChest() {
  const Controller& c = Co();
  const std::optional<ChestKind> kind = chestKindFromNumber(c.PendingChest);
  if (!kind) return std::nullopt;
  PendingChestRecord r;
  r.kind = *kind;
  r.fromAd = c.PendingChestFromAd == 1;
  // The flag, not the amount, tells whether a price was set, so a price of 0 still counts as one.
  if (c.PendingChestPriced == 1) r.gold = TieredAmount{c.PendingChestGold, c.PendingChestGoldMonada};
  const int cards = int(c.PendingChestCards), given = int(c.PendingChestCardsGiven);
  // Only the two sizes a kind can deal are accepted: 4 or 6 for a Gold chest, 3 or 5 for a Gift.
  const bool dealt = cards == chestCardsDealt(*kind, false) || cards == chestCardsDealt(*kind, true);
  // Comparing the saved values with their whole parts turns away fractions. When a test fails,
  // cards stays 0 and the chest is returned as not yet dealt.
  if (dealt && c.PendingChestCards == cards && c.PendingChestCardsGiven == given && given >= 0) {
    if (given >= cards) return std::nullopt;
    r.cards = cards;
    r.cardsGiven = given;
  }
  return r;
}

void recordTakenChest(ChestKind kind, bool fromAd) {
  Controller& c = Co();
  // Wiped first, so that the price and counts of an earlier chest cannot pass to this one.
  clearRecord(c);
  c.PendingChest = chestKindNumber(kind);
  c.PendingChestFromAd = fromAd ? 1 : 0;
}

void recordChestGold(TieredAmount gold) {
  if (!kept()) return;
  Controller& c = Co();
  c.PendingChestPriced = 1;
  c.PendingChestGold = gold.value;
  c.PendingChestGoldMonada = gold.tier;
  c.writeKeysNow({c.PendingChestPriced, c.PendingChestGold, c.PendingChestGoldMonada});
}

void recordChestCards(int cards) {
  if (!kept()) return;
  Controller& c = Co();
  c.PendingChestCards = cards;
  c.PendingChestCardsGiven = 0;
  c.writeKeysNow({c.PendingChestCards, c.PendingChestCardsGiven});
}

void recordGrantedCard(int place) {
  if (!kept()) return;
  Controller& c = Co();
  c.PendingChestCardsGiven = place;
  // The place counts from 1, so on a 4-card deal place 4 wipes the record.
  if (place >= c.PendingChestCards) clearRecord(c);
}

void keepChestForLater(ChestKind kind, bool fromAd) {
  recordTakenChest(kind, fromAd);
  Co().Saving();
  rt::World& w = rt::world();
  // One watcher is enough, since the save holds a single chest.
  if (!w.first<PendingChestResume>()) w.create<PendingChestResume>(0, 0, 0);
}

void PendingChestResume::onCreate() { arm(watch, 1); }

// Checked before the frame's taps, so that no opener can start another chest over it.
void PendingChestResume::onTimer(int slot) {
  if (slot != watch) return;
  rt::World& w = rt::world();
  const std::optional<PendingChestRecord> chest = pendingChest();
  if (!chest) {
    Controller& c = Co();
    clearRecord(c);
    // Written at once because no other save follows here.
    c.writeKeysNow({c.PendingChest, c.PendingChestFromAd, c.PendingChestPriced, c.PendingChestGold,
                    c.PendingChestGoldMonada, c.PendingChestCards, c.PendingChestCardsGiven});
    destroy();
    return;
  }
  // The timer fires once per arming, so it is armed again for the next frame until the main screen
  // is free and neither chest screen is up.
  if (!mainScreenWaits() || w.first<SoloChestOpening>() || w.first<ChestOpening>()) {
    arm(watch, 1);
    return;
  }
  auto* s = w.create<SoloChestOpening>(SoloChestOpening::screenX, SoloChestOpening::screenY,
                                       SoloChestOpening::screenDepth);
  s->ChestType = chest->kind;
  s->SendFromAd = chest->fromAd ? 1 : 0;
  // Only the watcher goes; the record stays in the save until the last card has granted, so
  // another quit can still be resumed.
  destroy();
}
