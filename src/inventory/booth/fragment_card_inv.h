#pragma once
// A booster kind's fragments in the fragments row, counted when the card is placed; with a
// full set the card has a claim button that turns every full set into a 5-minute card.
#include "inventory/booth/booth_cards.h"

class FragmentCardInv : public BoothRowScroller {
 public:
  FragmentCardInv() : BoothRowScroller(boothRows::fragments) {}
  void onDestroy() override;
  void onDraw(rt::Draw& d) override;

  int idd = 1;  // its booster kind
  double myCurFragments = 0, myMaxFragments = 0;
  double BadgeSize = 1;
  int fragmentCards = 0;  // the cards in its row, for its scroll range; set by the rebuild
  rt::InstanceId myButton = rt::noInstance;

 private:
  void onShow() override;
};

class FragmentCardButton : public BoothCardButton {
 public:
  void onCreate() override;
  void onTap() override;
  int idd = 1;
};
