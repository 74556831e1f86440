// Hand-laid tables: kept as they are laid out.
// clang-format off
#include "state/fields_inventory.h"

#include <cmath>

namespace {
// Indexed by booster kind, so entry 0 is a filler: kind 1 has 40 and kind 10 has 2000. A new kind
// needs a new entry here as well as a higher boosterKinds.
constexpr double boosterFragmentMax[] = {0, 40, 60, 75, 90, 125, 200, 450, 1000, 2000, 2000};
// Indexed by skin number with a filler at 0. Only skin 1 starts unlocked, which agrees with the
// start value 1 of TotalNormalSkinsUnlocked.
constexpr double hotelSkinUnlocked[] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Here entry 0 is a real card: 0 to 7 are Common, 8 to 15 Rare, 16 and 17 Epic, 18 Legendary. The
// 19 entries must keep matching lastCard.
constexpr const char* cardRarity[] = {
    "Common", "Common", "Common", "Common", "Common", "Common", "Common", "Common",
    "Rare", "Rare", "Rare", "Rare", "Rare", "Rare", "Rare", "Rare",
    "Epic", "Epic", "Legendary"};
constexpr double normalSkins = 6;
}  // namespace

// The lambda below captures this object by address, so the object must stay alive and in place for
// as long as the table may run it.
void InventoryFields::describe(FieldTable& t) {
  using enum Family;
  using R = Routine;
  using D = Default;

  t.routine(R::scr_createBoostingBooth);
  // TotalBadges takes its value from boosterKinds, so the count follows the array size.
  t.add(notSaved, scalars(), {
      num("TotalBadges", TotalBadges, boosterKinds),
      num("MainBadgeDraw", MainBadgeDraw, 0),
      num("MultiBadge", MultiBadge, 1),
      num("ShortTimeBadgeId", ShortTimeBadgeId, 0),
  });
  // A damaged file loads counts of 0 or more and times within a clock's ranges.
  t.add(boostingBooth, each(1, boosterKinds), {
      num("BoostHave5Min", BoostHave5Min, 0).within(0, farCeiling),
      num("BoostHave10Min", BoostHave10Min, 0).within(0, farCeiling),
      num("BoostHave20Min", BoostHave20Min, 0).within(0, farCeiling),
      num("BoostHave30Min", BoostHave30Min, 0).within(0, farCeiling),
      num("BoostHave1Hour", BoostHave1Hour, 0).within(0, farCeiling),
      num("BoostHave2Hour", BoostHave2Hour, 0).within(0, farCeiling),
      num("BoostHave1Day", BoostHave1Day, 0).within(0, farCeiling),
      num("BoostHave4Day", BoostHave4Day, 0).within(0, farCeiling),
      num("BoostBadgeOn", BoostBadgeOn, 0).within(0, 1),
      num("BoostDays", BoostDays, 0).within(0, farCeiling),
      num("BoostHours", BoostHours, 0).within(0, 23),
      num("BoostMins", BoostMins, 0).within(0, 59),
      num("BoostSecs", BoostSecs, 0).within(0, 59),
      num("BoosterOwn5Min", BoosterOwn5Min, 0).within(0, farCeiling),
      num("BoosterOwn10Min", BoosterOwn10Min, 0).within(0, farCeiling),
      num("BoosterOwn20Min", BoosterOwn20Min, 0).within(0, farCeiling),
  });
  t.add(boostingBooth, scalars(), {num("BoostingBoothSkin", BoostingBoothSkin, 1)});
  // Cards and seconds come whole, and a stopped timer holds no time.
  t.holdWhenLoaded([this] {
    // Kinds start at 1; slot 0 of the arrays is neither registered nor touched.
    for (int k = 1; k <= boosterKinds; ++k) {
      // Pointers to the arrays let one line treat all eleven counts. Rounding goes down, so 3.9
      // cards become 3 and a damaged file never gains one. A new count field must join this list
      // as well as the table above.
      for (auto* counts : {&BoostHave5Min, &BoostHave10Min, &BoostHave20Min, &BoostHave30Min, &BoostHave1Hour,
                           &BoostHave2Hour, &BoostHave1Day, &BoostHave4Day, &BoosterOwn5Min, &BoosterOwn10Min,
                           &BoosterOwn20Min})
        (*counts)[k] = std::floor((*counts)[k]);
      // The range 0..1 still lets a fraction through, so only an exact 1 counts as running: a
      // loaded 0.5 is a stopped timer and is stored back as 0.
      const bool runs = BoostBadgeOn[k] == 1;
      BoostBadgeOn[k] = runs ? 1 : 0;
      // A running timer with 12.7 seconds keeps 12. With the flag off, a loaded 1 day and 5 hours
      // is cleared to 0, so no leftover time remains for a later start to build on.
      for (auto* time : {&BoostDays, &BoostHours, &BoostMins, &BoostSecs})
        (*time)[k] = runs ? std::floor((*time)[k]) : 0;
    }
  });

  t.routine(R::scr_createFragments);
  t.add(fragments, each(1, boosterKinds), {num("BoosterFragment", BoosterFragment, 0)});
  // Fragments exist for skins 1 to 8 only, while the unlock flags below run to 14.
  t.add(fragments, each(1, 8), {num("HotelSkinFragments", HotelSkinFragments, 0).within(0, farCeiling)});
  t.add(fragments, each(1, 14), {num("HotelSkinUnlocked", HotelSkinUnlocked, D::byIndex(hotelSkinUnlocked))});
  t.add(fragments, scalars(), {
      num("TotalNormalSkinsUnlocked", TotalNormalSkinsUnlocked, 1).within(1, normalSkins),
      num("CanGetSkinsInChests", CanGetSkinsInChests, 0),
  });
  t.add(notSaved, scalars(), {num("TotalHotelSkins", TotalHotelSkins, 8)});
  // All eight skins share the same maximum, so no table by index is needed, unlike the boosters.
  t.add(notSaved, each(1, 8), {num("HotelSkinFragmentsMax", HotelSkinFragmentsMax, 5000)});
  t.add(notSaved, each(1, boosterKinds), {
      num("BoosterFragmentMax", BoosterFragmentMax, D::byIndex(boosterFragmentMax)),
  });

  t.routine(R::scr_Cards);
  // This holds 18, the highest card number. Cards count from 0, so there are 19 of them and a loop
  // over them must include this value.
  t.add(notSaved, scalars(), {num("TotalCards", TotalCards, lastCard)});
  t.add(cards, scalars(), {num("ResearchSpend", ResearchSpend, 0)});
  // The range starts at 0 because card 0 is real; the booster groups start at 1.
  t.add(cards, each(0, lastCard), {
      num("CardLevel", CardLevel, 0),
      num("CardCur", CardCur, 0),
      num("CardMax", CardMax, 2),
      text("CardRarity", CardRarity, D::textsByIndex(cardRarity)),
      num("CardPrice", CardPrice, 100),
      num("CardMaxed", CardMaxed, 0),
      num("CardNew", CardNew, 0),
  });
  t.add(cards, each(floors.first, floors.last), {
      num("Card_ProdBonus", Card_ProdBonus, 1),
      num("Card_SpeedBonus", Card_SpeedBonus, 1),
  });
  t.add(cards, scalars(), {
      num("Card_MarketingBonus", Card_MarketingBonus, 1),
      num("Card_MarketingCost", Card_MarketingCost, 0),
      num("Card_IdleBoost", Card_IdleBoost, 1),
      num("Card_GlobalIncome", Card_GlobalIncome, 1),
  });
}
