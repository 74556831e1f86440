// Hand-laid tables: kept as they are laid out.
// clang-format off
#include "shop/sales/sale_items.h"

#include <array>

#include "inventory/booster_kinds.h"
#include "inventory/grant_booster_card.h"
#include "presentation/sprite_table.h"
#include "shop/packs/permanent_multiplier.h"
#include "tower/common/chance.h"

namespace {

// The factors drawn with chest and booster pictures; the permanent multipliers are drawn at full
// size.
constexpr double chestScale = 0.65, tagScale = 0.8;

// Row order sets the odds, because drawSaleItem picks by index: moving a row to either end halves
// its chance. Ids are matched against saved sales, so renaming one makes a saved super sale that
// holds it count as damaged. Fewer rows than saleItemCount would still compile and leave blank
// items at the end.
constexpr std::array<SaleItem, saleItemCount> items{{
    {"3xPMulti",      3,  0, std::nullopt,         "Permanent", spr_pernamentMulti3,  1,          500,  500},
    {"9xPMulti",      9,  0, std::nullopt,         "Permanent", spr_pernamentMulti9,  1,          1000, 1000},
    {"27xPMulti",     27, 0, std::nullopt,         "Permanent", spr_pernamentMulti27, 1,          2000, 2000},
    {"TreasureChest", 0,  0, ChestKind::Treasure,  "Treasure",  spr_comboChest,       chestScale, 200,  200},
    {"SilverChest",   0,  0, ChestKind::Silver,    "Silver",    spr_silverChest,      chestScale, 500,  500},
    {"GoldChest",     0,  0, ChestKind::Gold,      "Gold",      spr_goldChest,        chestScale, 1000, 1000},
    {"DiamondChest",  0,  0, ChestKind::Diamond,   "Diamond",   spr_diamondChest,     chestScale, 2000, 2000},
    {"100xMulti",     0,  X100,  std::nullopt,     "Booster",   spr_boosterBadge6,    tagScale,   500,  250},
    {"200xMulti",     0,  X200,  std::nullopt,     "Booster",   spr_boosterBadge7,    tagScale,   1000, 500},
    {"500xMulti",     0,  X500,  std::nullopt,     "Booster",   spr_boosterBadge8,    tagScale,   2000, 1000},
    {"1000xMulti",    0,  X1000, std::nullopt,     "Booster",   spr_boosterBadge9,    tagScale,   3000, 2000},
}};

}  // namespace

// Compares the exact text, row by row. The pointer leads into the constant table, so it stays
// valid and nobody frees it.
const SaleItem* saleItem(std::string_view id) {
  for (const SaleItem& s : items)
    if (s.id == id) return &s;
  return nullptr;
}

// Rounding a draw over 0 to 10 gives the first and last rows about 1 chance in 20 each, and the
// nine between about 1 in 10.
const SaleItem& drawSaleItem() { return items[tower::roundedRandom(saleItemCount - 1)]; }

// An id listed twice is granted twice, which a sale can need because its slots are drawn
// independently.
void grantSaleItems(std::span<const std::string> ids) {
  double multiplier = 0;
  for (const std::string& id : ids) {
    const SaleItem* s = saleItem(id);
    if (!s) continue;
    // Added, not multiplied: 3xPMulti with 27xPMulti makes one grant of 30.
    multiplier += s->multiplier;
    if (s->chest) addChestToInventory(*s->chest, 1);
    if (s->isBooster()) grantBoosterCard(s->boosterKind, BoosterDuration::min5, 1);
  }
  if (multiplier > 0) grantPernamentMultiplier(multiplier);
}
