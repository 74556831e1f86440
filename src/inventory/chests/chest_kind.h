#pragma once
// The five chest kinds: where their owned count is kept, how they look, how many cards
// they deal and how much their fragment and skin cards give.
#include <optional>

#include "state/fields_shop.h"

// Numbered as the save keeps them (0 is no chest).
enum class ChestKind { Gift = 1, Treasure, Silver, Gold, Diamond };

struct ChestKindRow {
  double ShopFields::*owned;  // unopened chests of the kind
  int picture;
  int cards;         // dealt without the gold credit card, which adds two
  int extraCards;    // with the gold credit card: fixes the place of the skin card
  double amounts;    // multiplier of the fragment and skin amounts
  const char* name;  // as the kind travels in texts: "Gift" .. "Diamond"
};

const ChestKindRow& chestKindRow(ChestKind kind);

// A saved kind number; none for 0 or a number no kind has.
std::optional<ChestKind> chestKindFromNumber(double n);
inline double chestKindNumber(ChestKind kind) { return static_cast<int>(kind); }

// The cards a chest deals, and its extra cards, with the gold credit card on or off.
int chestCardsDealt(ChestKind kind, bool goldCreditCard);
int chestExtraCards(ChestKind kind, bool goldCreditCard);

// Stores n chests of the kind for later; the giver refreshes the inventory tick and saves
// as part of its own grant.
void addChestToInventory(ChestKind kind, double n);
// At least one unopened chest of the kind.
bool chestOwned(ChestKind kind);
