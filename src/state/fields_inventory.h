#pragma once
// Fields of the boosting booth (k a booster kind 1..10), booster and skin fragments, tower
// skins and the card collection (c a card 0..18, f a floor 0..7).
#include <string>

#include "state/field_table.h"

constexpr int boosterKinds = 10;
constexpr int lastCard = 18;

struct InventoryFields {
  // scr_createBoostingBooth
  double TotalBadges = 0, MainBadgeDraw = 0, MultiBadge = 0, ShortTimeBadgeId = 0;
  Upto<boosterKinds> BoostHave5Min{}, BoostHave10Min{}, BoostHave20Min{}, BoostHave30Min{};
  Upto<boosterKinds> BoostHave1Hour{}, BoostHave2Hour{}, BoostHave1Day{}, BoostHave4Day{};
  Upto<boosterKinds> BoostBadgeOn{}, BoostDays{}, BoostHours{}, BoostMins{}, BoostSecs{};
  Upto<boosterKinds> BoosterOwn5Min{}, BoosterOwn10Min{}, BoosterOwn20Min{};
  double BoostingBoothSkin = 0;

  // scr_createFragments
  Upto<boosterKinds> BoosterFragment{}, BoosterFragmentMax{};
  double TotalHotelSkins = 0;
  Upto<8> HotelSkinFragments{}, HotelSkinFragmentsMax{};
  Upto<14> HotelSkinUnlocked{};
  double TotalNormalSkinsUnlocked = 0, CanGetSkinsInChests = 0;

  // scr_Cards
  double TotalCards = 0, ResearchSpend = 0;
  Upto<lastCard> CardLevel{}, CardCur{}, CardMax{}, CardPrice{}, CardMaxed{}, CardNew{};
  TextUpto<lastCard> CardRarity;
  PerFloor Card_ProdBonus{}, Card_SpeedBonus{};
  double Card_MarketingBonus = 0, Card_MarketingCost = 0, Card_IdleBoost = 0, Card_GlobalIncome = 0;

  void describe(FieldTable& t);
};
