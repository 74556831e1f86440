#pragma once
// The eleven sale items the super sale and the fun sales draw from: what each grants, how it
// is shown, and its base price in either sale.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "inventory/chests/chest_kind.h"

struct SaleItem {
  std::string_view id;  // SaleItemId, as the save keeps it
  double multiplier;    // grantPernamentMultiplier; 0 for none
  int boosterKind;      // one 5-minute card of the kind; 0 for none
  std::optional<ChestKind> chest;
  std::string_view title;
  int picture;
  double scale;
  double superSalePrice, funSalePrice;
  bool isBooster() const { return boosterKind != 0; }
};

inline constexpr int saleItemCount = 11;

const SaleItem* saleItem(std::string_view id);  // nullptr for a text no item has
const SaleItem& drawSaleItem();                 // the ends come half as often
// Every item given at once: chests and cards one each, the multipliers summed into one grant.
// Texts no item has give nothing.
void grantSaleItems(std::span<const std::string> ids);
