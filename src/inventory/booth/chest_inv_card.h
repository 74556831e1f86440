#pragma once
// A chest kind owned in the inventory row, with its count as read when placed, and the
// button under it that opens one chest of the kind at once. The first Gift chest carries a
// pointing arrow until it is opened.
#include "inventory/booth/booth_cards.h"
#include "inventory/chests/chest_kind.h"

class ChestInvCard : public InventoryRowCard {
 public:
  ChestInvCard() : InventoryRowCard(boothRows::inventory) {}
  void onCreate() override;
  void onDestroy() override;
  void onDraw(rt::Draw& d) override;

  ChestKind ChestType = ChestKind::Treasure;  // written by the rebuild at once
  int ChestSpr = rt::noSprite;
  double ChestAmount = 0;
  rt::InstanceId myButton = rt::noInstance;

 private:
  void onShow() override;
};

class ChestCardButton : public BoothCardButton {
 public:
  void onCreate() override;
  void onDestroy() override;
  void onTap() override;

  ChestKind ChestType = ChestKind::Treasure;
  rt::InstanceId TutorialArrowHold = rt::noInstance;

 private:
  void onShow() override;
};
