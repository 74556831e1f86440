#pragma once
// The boosters row: one card per booster kind 9 down to 1, the running kinds first, each
// with its time or darkened as inactive; and the fixed plate at its left with the total
// factor. Neither takes taps.
#include "inventory/booth/booth_cards.h"

class boostingBoothCard : public BoothRowScroller {
 public:
  boostingBoothCard() : BoothRowScroller(boothRows::boosters) {}
  void onDraw(rt::Draw& d) override;

  int idd = 1;      // its place, 1..9
  int BadgeId = 1;  // its booster kind
  static constexpr int rowCards = 9;

 private:
  void onShow() override;
};

class ActiveBoostPlate : public rt::Instance {
 public:
  static constexpr double homeX = 117, homeY = 432;
  void onCreate() override;
  void onDraw(rt::Draw& d) override;
};
