// Hand-laid tables: kept as they are laid out.
// clang-format off
#include "inventory/chests/chest_kind.h"

#include <cmath>

#include "presentation/sprite_table.h"
#include "state/controller.h"

namespace {

constexpr int bonusCards = 2;  // the gold credit card's

// By kind number, from Gift.
const ChestKindRow kinds[] = {
    {&ShopFields::GiftChestsOwned,      spr_giftChest,    3, 4, 1,  "Gift"},
    {&ShopFields::GoldChestsOwned,      spr_comboChest,   4, 2, 1,  "Treasure"},
    {&ShopFields::SilverChestsOwned,    spr_silverChest,  4, 2, 5,  "Silver"},
    {&ShopFields::ActualGoldChestOwned, spr_goldChest,    4, 2, 10, "Gold"},
    {&ShopFields::DiamondChestsOwned,   spr_diamondChest, 4, 2, 25, "Diamond"},
};

}  // namespace

// Kinds count from 1 and rows from 0, hence the - 1. There is no range check, so a number from the
// save has to pass chestKindFromNumber first.
const ChestKindRow& chestKindRow(ChestKind kind) { return kinds[static_cast<int>(kind) - 1]; }

std::optional<ChestKind> chestKindFromNumber(double n) {
  // The range test is negated as a whole so that NaN, which fails every comparison, is turned away
  // too; a fraction such as 2.5 fails the floor test.
  if (!(n >= 1 && n <= static_cast<int>(ChestKind::Diamond)) || n != std::floor(n)) return std::nullopt;
  return static_cast<ChestKind>(static_cast<int>(n));
}

int chestCardsDealt(ChestKind kind, bool goldCreditCard) {
  return chestKindRow(kind).cards + (goldCreditCard ? bonusCards : 0);
}

// The skin card's place is 4 plus this: place 4 of 4, or 6 of 6 with the card, for every kind but
// Gift. A Gift deals 3 or 5 cards and its place would be 4 or 8, so it deals no skin card.
int chestExtraCards(ChestKind kind, bool goldCreditCard) {
  return goldCreditCard ? chestKindRow(kind).extraCards : 0;
}

void addChestToInventory(ChestKind kind, double n) { Co().*chestKindRow(kind).owned += n; }

bool chestOwned(ChestKind kind) { return Co().*chestKindRow(kind).owned >= 1; }
