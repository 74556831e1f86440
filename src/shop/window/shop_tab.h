#pragma once
// The shop window's tabs: each has its button on the bottom band and its title picture; the
// window builds a tab's cards when it is shown. There are no tabs 2 and 4.
#include "presentation/sprite_table.h"

enum class ShopTab : int { sales = 1, gems = 3, chests = 5, managers = 6 };

struct ShopTabRow {
  ShopTab tab;
  double buttonX;  // on the bottom band, at ShopTabRow::buttonY
  int buttonSpr, titleSpr;
  const char* name;  // written on its button
  static constexpr double buttonY = 1205;
};

inline constexpr ShopTabRow shopTabs[] = {
    {ShopTab::sales, 93, spr_shopTabSales, spr_shopTitleSales, "SALES"},
    {ShopTab::gems, 271, spr_shopTabGems, spr_shopTitleGems, "GEMS"},
    {ShopTab::chests, 449, spr_shopTabChests, spr_shopTitleChests, "CHESTS"},
    {ShopTab::managers, 627, spr_shopTabManagers, spr_shopTitleManagers, "MANAGERS"},
};

// The tab's row; nullptr for a number that is no tab.
inline const ShopTabRow* shopTabRow(ShopTab tab) {
  for (const ShopTabRow& r : shopTabs)
    if (r.tab == tab) return &r;
  return nullptr;
}
