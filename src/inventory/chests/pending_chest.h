#pragma once
// The chest being opened, kept in the save from the step that takes it until its last card
// has granted, so that a quit during the loading screen or the dealing loses nothing that
// was taken for it: at the next start of Play, once the main screen takes taps, the chest
// opens again and deals the cards not yet granted.
#include <optional>

#include "inventory/chests/chest_kind.h"
#include "runtime/core/instance.h"
#include "state/tiered_amount.h"

struct PendingChestRecord {
  ChestKind kind = ChestKind::Treasure;
  bool fromAd = false;
  std::optional<TieredAmount> gold;  // once priced
  int cards = 0;                     // once the dealing screen has fixed them, else 0
  int cardsGiven = 0;                // places granted, from the first
};

// The chest the save holds, if any. A record whose cards have all granted holds none; one
// whose counts no deal of its kind has deals the whole chest again.
std::optional<PendingChestRecord> pendingChest();

// The steps that write the record. The take is saved in full by its caller at once; the
// price and the cards are written at once by themselves; a granted card goes into the
// card's own save, with its reward, and the last one clears the record. Each but the take
// does nothing while no chest is kept.
void recordTakenChest(ChestKind kind, bool fromAd);
void recordChestGold(TieredAmount gold);
void recordChestCards(int cards);
void recordGrantedCard(int place);

// A chest the player has earned away from any screen that could open it (a video that
// ended after its offer closed): kept in the save at once, and opened as a resumed chest as
// soon as the main screen takes taps and no chest is on screen.
void keepChestForLater(ChestKind kind, bool fromAd);

// Made at a start of Play while the save holds a chest, and by keepChestForLater: as soon
// as the main screen takes taps and no chest is on screen, it opens the kept chest and
// goes; a record that holds no chest it clears at once.
class PendingChestResume : public rt::Instance {
 public:
  enum Timer { watch = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({watch});
  void onCreate() override;
  void onTimer(int slot) override;
};
