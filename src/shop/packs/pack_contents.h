#pragma once
// What each pack grants: its gems, gem shower, permanent multiplier, 5-minute booster cards
// and chests, and what it does to the offers and screens that showed it (each touched only
// while it exists). A piggy-bank key's payout is part of its grant.
#include <array>

#include "inventory/chests/chest_kind.h"
#include "shop/packs/pack_id.h"

struct PackCards {
  int kind = 0;  // BoosterKind; 0 for none
  double count = 0;
};

struct PackChests {
  ChestKind kind = ChestKind::Gold;
  double count = 0;  // 0 for none
};

struct PackContents {
  PackId id;
  double gems;        // added to Diamonds and TotalGemsGained
  int shower;         // shots of a diamondShooterFX; 0 for none
  double multiplier;  // grantPernamentMultiplier; 0 for none
  std::array<PackCards, 2> cards;
  PackChests chests;
  bool thanks;        // false: the grant shows no PurchaseThanks
  void (*effects)();  // the offer's flags and screens; nullptr for none
};

const PackContents* packContents(PackId id);  // nullptr outside the table
// The gems a pack adds, for the cards that show them.
double packGems(PackId id);
