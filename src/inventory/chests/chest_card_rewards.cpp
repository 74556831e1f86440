// What a chest card gives: its texts, the event skin of a skin card, the amounts, the
// grant itself and the grade that picks its looks.
#include "inventory/chests/chest_card.h"
#include "inventory/chests/chest_kind.h"
#include "inventory/chests/chest_opening.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/toasts.h"
#include "runtime/core/world.h"
#include "state/controller.h"
#include "tower/common/chance.h"

namespace {

struct CardTexts {
  int title;
  rt::Font font;
  const char* line1;
  const char* line2;
};

// By ChestCardKind.
const CardTexts texts[] = {
    {0, Font::font23, "Use gold to upgrade your hotel!", ""},
    {1, Font::font18, "Collect all fragments to", "unlock this booster!"},
    {2, Font::font18, "Collect all fragments to", "unlock this hotel!"},
};

constexpr int eventSkins = 8, firstEventSkin = 6, skinRedraws = 15;
// How far the small tower picture beside the bar is lifted, by event skin.
constexpr double skinBadgeLifts[eventSkins] = {16, 14, 12, 15, 15, 16, 16, 16};

constexpr double fragmentLow = 10, fragmentHigh = 22, skinLow = 13, skinHigh = 27;
constexpr int wholeSet = 5000;  // the developer mode's skin amount

// Booster kinds 1..9 by a roll of 1..100: each kind up to its bound (kind 1 takes the
// first 20, each other kind 10), with its grade. Kind 10 never comes from a chest.
struct FragmentRoll {
  double upTo;
  RarityGrade grade;
};
constexpr FragmentRoll fragmentRolls[] = {
    {20, RarityGrade::Common}, {30, RarityGrade::Common},    {40, RarityGrade::Common},
    {50, RarityGrade::Rare},   {60, RarityGrade::Rare},      {70, RarityGrade::Epic},
    {80, RarityGrade::Epic},   {90, RarityGrade::Legendary}, {100, RarityGrade::Legendary},
};

int eventSkinDraw() { return 1 + int(tower::rng().raw() % eventSkins); }

ChestKind dealtKind() {
  const ChestOpening* o = rt::world().first<ChestOpening>();
  return o ? o->ChestType : ChestKind::Treasure;
}

}  // namespace

void chestCard::setCardTexts() {
  if (Kind == ChestCardKind::HotelSkinCard) pickEventSkin();
  const CardTexts& t = texts[static_cast<int>(Kind)];
  TitleImage = t.title;
  DescFont = t.font;
  Text1 = t.line1;
  Text2 = t.line2;
}

// An owned skin is drawn anew, up to 15 times, from all eight skins, owned ones included:
// the last draw stands, owned or not.
void chestCard::pickEventSkin() {
  const Controller& c = Co();
  int e = eventSkinDraw();
  for (int i = 0; i < skinRedraws; ++i)
    if (c.HotelSkinUnlocked[size_t(e + firstEventSkin)] == 1) e = eventSkinDraw();
  HotelSkinID = e;
  Rarity = RarityGrade::Legendary;
  RewardSpr = towerTopSprite(e + firstEventSkin);
  SkinBadgeLift = skinBadgeLifts[e - 1];
}

void chestCard::rollCardAmounts() {
  const double m = chestKindRow(dealtKind()).amounts;
  rt::Random& r = tower::rng();
  actualBoosterAmount = r.roundedRandom(fragmentLow * m, fragmentHigh * m);
  actualHotelSkinsAmount = r.roundedRandom(skinLow * m, skinHigh * m);
  if (Co().TestMode == 1) actualHotelSkinsAmount = wholeSet;
}

void chestCard::grantCardReward() {
  Controller& c = Co();
  switch (Kind) {
    case ChestCardKind::GoldCard:
      if (const ChestOpening* o = rt::world().first<ChestOpening>())
        c.scr_addMoney(o->myPrice, o->myPriceMonada);
      Rarity = RarityGrade::Common;
      break;
    case ChestCardKind::BoosterFragmentCard: rollBoosterFragment(); break;
    case ChestCardKind::HotelSkinCard: {
      const size_t e = size_t(HotelSkinID), t = e + firstEventSkin;
      const bool owned = c.HotelSkinUnlocked[t] == 1;
      c.HotelSkinFragments[e] += actualHotelSkinsAmount;
      if (c.HotelSkinFragments[e] >= c.HotelSkinFragmentsMax[e]) {
        c.HotelSkinUnlocked[t] = 1;
        bool all = true;
        for (size_t s = firstEventSkin + 1; s <= firstEventSkin + eventSkins; ++s)
          all = all && c.HotelSkinUnlocked[s] == 1;
        if (all) c.CanGetSkinsInChests = 0;  // later chests deal a fragment card in its place
        // Fragments landing on a skin already owned are kept there, but it was not unlocked now.
        if (auto* toast = owned ? nullptr : showToast<hotelUnlockedUI>()) toast->HotelSkinID = HotelSkinID;
      }
      CurFragments = c.HotelSkinFragments[e];
      MaxFragments = c.HotelSkinFragmentsMax[e];
      rewardText = std::to_string(actualHotelSkinsAmount);
      break;
    }
  }
}

// Full sets are not turned into boosters here: the inventory claims them.
void chestCard::rollBoosterFragment() {
  const double roll = tower::uniform(1, 100);
  int k = 1;
  while (k < int(std::size(fragmentRolls)) && roll > fragmentRolls[k - 1].upTo) ++k;
  Rarity = fragmentRolls[k - 1].grade;
  RewardSpr = spr_boosterFragments;
  RewardImage = k - 1;
  FragmentID = k;
  Co().BoosterFragment[size_t(k)] += actualBoosterAmount;
  rewardText = std::to_string(actualBoosterAmount);
}

void chestCard::scr_getCardRarity() { Looks = rarityLooks(Rarity); }
