#pragma once
// Floor ascension: a floor at the level cap starts its ladder again from level 1 while its
// income factor grows tenfold and every floor's by a tenth. Bought with gems or a video on
// the general tab of a maxed floor.
#include "shop/ad_button_parent.h"
#include "tower/press_bump.h"

constexpr double ascensionGemPrice = 50;  // the same with the gold credit card
constexpr double ascensionFloorFactor = 10, ascensionGlobalFactor = 1.1;

// Ascends floor f: bonuses, the ladder reset, the tower's and the floor button's pictures,
// then saves. Seats, FeeMultiplier and the gem upgrades stay.
void ascendFloor(int f);
// The ascension of the open panel's floor, which then shows its level button again.
void scr_ascesionReward();

// The two ascension buttons: placed 2 frames after creation, taps from 50 frames on.
constexpr int ascensionPlaceFrames = 2, ascensionTapFrames = 50;

class ascesionPayButton : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  enum Timer { place = 0, enableTaps = 1 };
  static constexpr double buttonX = 585, buttonY = 758;
  int canTap = 0;

 private:
  tower::PressBump bump_;
};

class ascesionAdButton : public AdButtonParent {
 public:
  ascesionAdButton();
  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;
  void onTap() override;

  enum Timer { place = 1, enableTaps = 2 };  // slot 0 is the ready-picture refresh
  static constexpr double buttonX = 585, buttonY = 855;
  int canTap = 0;

  void grantReward() override { grantAscensionAd(); }
  void grantAscensionAd();

 private:
  tower::PressBump bump_;
};
