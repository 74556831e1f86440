#pragma once
// The ten booster kinds and the eight card durations, as data: what a kind multiplies income
// by and how it looks, and where the cards of a duration are counted and how long they run.
// Hand-laid tables: kept as they are laid out.
// clang-format off
#include <array>

#include "presentation/sprite_table.h"
#include "state/fields_inventory.h"

// A kind is a plain number 1..10, the index into every booster array.
enum BoosterKind : int { X2 = 1, X5, X10, X20, X50, X100, X200, X500, X1000, X2000 };

struct BoosterKindRow {
  double factor;  // added into MultiBadge while the kind runs
  Spr badge, rays, circle;
};

// Kinds 1..10 in order. Kind 10 has no rays or circle of its own and shows kind 8's.
inline constexpr std::array<BoosterKindRow, boosterKinds> boosterKindRows{{
    {2,    spr_boosterBadge1,  spr_boosterLines1, spr_boosterCircle1},
    {5,    spr_boosterBadge2,  spr_boosterLines2, spr_boosterCircle2},
    {10,   spr_boosterBadge3,  spr_boosterLines3, spr_boosterCircle3},
    {20,   spr_boosterBadge4,  spr_boosterLines4, spr_boosterCircle4},
    {50,   spr_boosterBadge5,  spr_boosterLines5, spr_boosterCircle5},
    {100,  spr_boosterBadge6,  spr_boosterLines6, spr_boosterCircle6},
    {200,  spr_boosterBadge7,  spr_boosterLines7, spr_boosterCircle7},
    {500,  spr_boosterBadge8,  spr_boosterLines8, spr_boosterCircle8},
    {1000, spr_boosterBadge9,  spr_boosterLines9, spr_boosterCircle9},
    {2000, spr_boosterBadge10, spr_boosterLines8, spr_boosterCircle8},
}};

inline constexpr bool isBoosterKind(int k) { return k >= 1 && k <= boosterKinds; }
inline constexpr const BoosterKindRow& boosterKind(int k) { return boosterKindRows[k - 1]; }

// A card's duration; the names are the flags an inventory card carries.
enum class BoosterDuration { min5, min10, min20, min30, Hours1, Hours2, Day1, Day4 };

struct BoosterDurationRow {
  BoosterDuration duration;
  Upto<boosterKinds> InventoryFields::*counter;  // the cards owned, by kind
  double minutes;                                // added to the kind's timer on activation
};

inline constexpr std::array<BoosterDurationRow, 8> boosterDurationRows{{
    {BoosterDuration::min5,   &InventoryFields::BoostHave5Min,  5},
    {BoosterDuration::min10,  &InventoryFields::BoostHave10Min, 10},
    {BoosterDuration::min20,  &InventoryFields::BoostHave20Min, 20},
    {BoosterDuration::min30,  &InventoryFields::BoostHave30Min, 30},
    {BoosterDuration::Hours1, &InventoryFields::BoostHave1Hour, 60},
    {BoosterDuration::Hours2, &InventoryFields::BoostHave2Hour, 120},
    {BoosterDuration::Day1,   &InventoryFields::BoostHave1Day,  1440},
    {BoosterDuration::Day4,   &InventoryFields::BoostHave4Day,  5760},
}};

inline constexpr const BoosterDurationRow& boosterDuration(BoosterDuration d) {
  return boosterDurationRows[static_cast<int>(d)];
}
static_assert([] {
  for (int i = 0; i < int(boosterDurationRows.size()); ++i)
    if (static_cast<int>(boosterDurationRows[i].duration) != i) return false;
  return true;
}(), "a duration's row stands at its number");
