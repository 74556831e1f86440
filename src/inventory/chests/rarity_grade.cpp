// Hand-laid tables: kept as they are laid out.
// clang-format off
#include "inventory/chests/rarity_grade.h"

#include "presentation/sprite_table.h"

namespace {

// By grade, from Common.
const RarityLooks looks[] = {
    {spr_cardRibbonCommon,    0, rt::noSprite,          0.94, 2, 0},
    {spr_cardRibbonRare,      1, spr_cardGlowRare,      1,    0, 5},
    {spr_cardRibbonEpic,      2, spr_cardGlowEpic,      1,    0, 3},
    {spr_cardRibbonLegendary, 3, spr_cardGlowLegendary, 1,    0, 3},
};

}  // namespace

const RarityLooks& rarityLooks(RarityGrade grade) { return looks[static_cast<int>(grade)]; }
