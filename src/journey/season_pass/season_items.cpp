// clang-format off
#include "journey/season_pass/season_items.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "inventory/boosting_booth_icon.h"
#include "inventory/chests/chest_kind.h"
#include "inventory/grant_booster_card.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "shop/packs/permanent_multiplier.h"
#include "tower/common/chance.h"

namespace {

using G = SeasonGrant;
constexpr double boosterScale = 1, multiScale = 1, gemScale = 1.2, chestScale = 0.85;

// The text is the key stored in SeasonItemSpr, so a label renamed here no longer matches slots
// already rolled. The number after the grant is read by kind: booster number, multiplier to add or
// chest number. Gems leave it at 0, since their amount is kept in SeasonItemAmount.
const std::array<SeasonItemRow, 14> items{{
    {"2x Boost",       G::booster,    1, spr_boosterBadge1,   boosterScale},
    {"5x Boost",       G::booster,    2, spr_boosterBadge2,   boosterScale},
    {"10x Boost",      G::booster,    3, spr_boosterBadge3,   boosterScale},
    {"20x Boost",      G::booster,    4, spr_boosterBadge4,   boosterScale},
    {"50x Boost",      G::booster,    5, spr_boosterBadge5,   boosterScale},
    {"100x Boost",     G::booster,    6, spr_boosterBadge6,   boosterScale},
    {"200x Boost",     G::booster,    7, spr_boosterBadge7,   boosterScale},
    {"3x_Multi",       G::multiplier, 3, spr_seasonMultiItem, multiScale},
    {"Gems",           G::gems,       0, spr_Diamond,         gemScale},
    {"Gift Chest",     G::chest,      1, spr_giftChest,       chestScale},
    {"Treasure Chest", G::chest,      2, spr_comboChest,      chestScale},
    {"Silver Chest",   G::chest,      3, spr_silverChest,     chestScale},
    {"Gold Chest",     G::chest,      4, spr_goldChest,       chestScale},
    {"Diamond Chest",  G::chest,      5, spr_diamondChest,    chestScale},
}};

// The boosters and chests a tier may roll, by the first tier of each band.
struct Band {
  int fromTier;
  std::vector<const char*> choices;
};
// Bands must stand in rising fromTier order, because pickFromBand keeps the last one that matches.
// Each choice must equal a text in items exactly, or its slot grants nothing.
const std::vector<Band> boosterBands{
    {1,  {"2x Boost", "5x Boost", "10x Boost", "20x Boost"}},
    {4,  {"10x Boost", "20x Boost", "50x Boost"}},
    {13, {"10x Boost", "20x Boost", "50x Boost", "100x Boost"}},
    {15, {"20x Boost", "50x Boost", "100x Boost", "200x Boost"}},
};
const std::vector<Band> chestBands{
    {1,  {"Gift Chest", "Treasure Chest"}},
    {4,  {"Gift Chest", "Treasure Chest", "Silver Chest"}},
    {10, {"Treasure Chest", "Silver Chest", "Gold Chest"}},
    {13, {"Silver Chest", "Gold Chest", "Diamond Chest"}},
};
constexpr std::array<double, 4> gemAmounts{25, 50, 75, 100};

// Every choice is uniform: n equal slices of one draw.
int uniformIndex(int n) { return std::min(n - 1, int(tower::uniform(0, n))); }
template <class List>
auto pickOne(const List& list) {
  // The list needs at least one entry; an empty one would make the index -1.
  return list[uniformIndex(int(list.size()))];
}
// For chestBands, tier 12 passes the bands from 1, 4 and 10 and stays on the last of these. A tier
// below 1 falls back to the first band.
const char* pickFromBand(const std::vector<Band>& bands, int tier) {
  const Band* found = &bands.front();
  for (const Band& b : bands)
    if (tier >= b.fromTier) found = &b;
  return pickOne(found->choices);
}

void rollSlot(Controller& c, int tier, int slot) {
  // The draw is 1 to 10 with equal chances: 1 to 4 give a booster, 5 and 6 the multiplier, 7 to 9
  // gems and 10 a chest, so 40, 20, 30 and 10 percent.
  const int draw = 1 + uniformIndex(10);
  std::string& item = c.SeasonItemSpr[tier][slot];
  if (draw <= 4) {
    item = pickFromBand(boosterBands, tier);
  } else if (draw <= 6) {
    item = "3x_Multi";
  } else if (draw <= 9) {
    item = "Gems";
    // Only a gems roll writes the amount. Other rolls leave the old number in place, which does no
    // harm because granting reads it for gems alone.
    c.SeasonItemAmount[tier][slot] = pickOne(gemAmounts);
  } else {
    item = pickFromBand(chestBands, tier);
  }
}

}  // namespace

// The match is exact, including case. Empty or unknown text gives null, which the caller must
// check.
const SeasonItemRow* seasonItemRow(const std::string& text) {
  if (text.empty()) return nullptr;
  for (const SeasonItemRow& r : items)
    if (text == r.text) return &r;
  return nullptr;
}

// Held before the whole-number cut: a damaged count may be far past any int.
int seasonTiersUnlocked(const Controller& c) {
  const double tiers = std::floor(c.TotalSeasonStars / seasonTierStars);
  // A part-filled tier does not count. Negative totals give 0, totals past the end give
  // seasonTiers, and a result that is not finite gives 0.
  return std::isfinite(tiers) ? int(std::clamp(tiers, 0.0, double(seasonTiers))) : 0;
}

bool seasonRewardWaiting(const Controller& c) {
  const int unlocked = int(std::clamp(c.RewardTiersUnlocked, 0.0, double(seasonTiers)));
  for (int t = 1; t <= unlocked; ++t) {
    if (c.SeasonPassRewardGot[t] != 1) return true;
    // The gold reward counts only while the gold card runs: without it, a tier whose other reward
    // has been taken is finished.
    if (c.GoldCreditCardOn == 1 && c.GoldSeasonPassRewardGot[t] != 1) return true;
  }
  return false;
}

void rollSeasonPremiumRewards() {
  Controller& c = Co();
  // The cleared flag and the new rolls go into the same save below. Tiers and slots both count
  // from 1.
  c.CanSetSeasonRewards = 0;
  for (int t = 1; t <= seasonTiers; ++t)
    for (int s = 1; s <= seasonItemSlots; ++s) rollSlot(c, t, s);
  c.Saving();
}

void grantSeasonFreeReward() {
  Co().GiftChestsOwned += 1;
}

// Grants each filled slot of the tier. It neither checks nor sets GoldSeasonPassRewardGot, so a
// second call for the same tier grants everything again.
void grantSeasonPremiumReward(int tier) {
  Controller& c = Co();
  double multiplier = 0;
  for (int s = 1; s <= seasonItemSlots; ++s) {
    const SeasonItemRow* r = seasonItemRow(c.SeasonItemSpr[tier][s]);
    if (!r) continue;
    switch (r->grant) {
      case G::booster: grantBoosterCard(r->which, BoosterDuration::min5, 1); break;
      // Multipliers are summed and granted once after the loop: two 3x_Multi slots make a single
      // grant of 6, not 9.
      case G::multiplier: multiplier += r->which; break;
      // A negative stored amount counts as 0, so a claim cannot lower Diamonds.
      case G::gems: c.Diamonds += std::max(0.0, c.SeasonItemAmount[tier][s]); break;
      case G::chest:
        if (auto kind = chestKindFromNumber(r->which)) addChestToInventory(*kind, 1);
        break;
    }
  }
  if (multiplier > 0) grantPernamentMultiplier(multiplier);
}
