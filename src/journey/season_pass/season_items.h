#pragma once
// The season pass's rewards: the premium items as the save names them, how they look and
// what they grant, the roll that fills every premium box at a season's start, and the tiers
// the season's stars unlock.
#include <string>

#include "state/controller.h"

inline constexpr int seasonTierStars = 20;

enum class SeasonGrant { booster, multiplier, gems, chest };

struct SeasonItemRow {
  const char* text;  // as saved, e.g. "5x Boost"
  SeasonGrant grant;
  int which;    // the booster kind, the chest kind number, or the multiplier amount
  int picture;  // shown in the premium box
  double scale;
};

// The row of a saved item text; nullptr for a text no item has (nothing is granted).
const SeasonItemRow* seasonItemRow(const std::string& text);

// Tiers the season's stars unlock, 0..15.
int seasonTiersUnlocked(const Controller& c);
// Some unlocked tier has its free reward, or with the gold credit card its premium reward,
// still to claim.
bool seasonRewardWaiting(const Controller& c);

// Draws the three items of every tier anew and saves: the items stay until the next season.
void rollSeasonPremiumRewards();
// The free box of a tier: one gift chest.
void grantSeasonFreeReward();
// The three items of a tier's premium box; multiplier slots are summed and raised once.
void grantSeasonPremiumReward(int tier);
