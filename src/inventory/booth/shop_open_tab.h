#pragma once
// The inventory row's first card: pressed and released over it, it closes the panel and
// opens the shop on its first tab.
#include "inventory/booth/booth_cards.h"

class ShopOpenTab : public InventoryRowCard {
 public:
  ShopOpenTab() : InventoryRowCard(boothRows::shopCard) {}
  void onTap() override;
  void onTapRelease() override;
  void onGlobalRelease() override { pressed = false; }

  bool pressed = false;

 private:
  void onShow() override;
};
