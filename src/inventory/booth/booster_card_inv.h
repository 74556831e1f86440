#pragma once
// An owned booster card in the inventory row, one per kind and duration, with its count read
// every frame, and the button under it that asks to activate one card of it.
#include "inventory/booster_kinds.h"
#include "inventory/booth/booth_cards.h"

class boostCardInv : public InventoryRowCard {
 public:
  boostCardInv() : InventoryRowCard(boothRows::inventory) {}
  void onDestroy() override;
  void onDraw(rt::Draw& d) override;

  int idd = 1;                                       // its booster kind
  BoosterDuration duration = BoosterDuration::min5;  // the one duration flag set, by the rebuild
  int BoosterTimerSpr = rt::noSprite;                // the badge of its duration
  rt::InstanceId myButton = rt::noInstance;

  double cardsLeft() const;  // owned cards of its kind and duration

 private:
  void onShow() override;
};

class boostCardButton : public BoothCardButton {
 public:
  void onCreate() override;
  void onTap() override;
  // One card of its booster card used: the popup closes, the kind's timer gains the
  // card's minutes, the rows are rebuilt and the booster part of the save is written.
  void activateBooster();

  int idd = 1;  // its card's kind
};
