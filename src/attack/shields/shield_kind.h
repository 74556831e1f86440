#pragma once
// The three shield kinds of the shield shop, by kind 1..shieldKinds.
#include <array>

#include "state/fields_attack.h"

struct ShieldKindRow {
  int days;          // the shield bought
  int price;         // in gems
  int cooldownDays;  // before the kind can be bought again
};

inline constexpr std::array<ShieldKindRow, shieldKinds + 1> shieldKindRows{{
    {0, 0, 0},
    {1, 100, 3},
    {3, 300, 14},
    {7, 800, 35},
}};

// The row of kind 1..shieldKinds; any other kind reads the empty row 0.
constexpr const ShieldKindRow& shieldKind(int kind) {
  return shieldKindRows[kind >= 1 && kind <= shieldKinds ? kind : 0];
}
