#pragma once
// One raid suffered while away: who raided, whether the hotel held, the stars taken, the
// crowns won or lost and the money lost.
#include <string>
#include <vector>

#include "state/fields_attack.h"
#include "state/tiered_amount.h"

// Only the first raids of a return are shown, and only those are played out.
constexpr int shownRaids = raidPanelRows;

struct RaidOutcome {
  std::string name;
  bool defended = false;
  int stars = 0;       // 0 when defended, else 1..3
  int crowns = 0;      // won (above 0) or lost (below 0)
  TieredAmount money;  // lost; 0 when defended
};

// The crowns a lost raid takes: base x 1, 1.1 or 1.25 for 1, 2 or 3 stars, rounded.
int raidCrownLoss(int base, int stars);
// percent % of the money at its own tier, brought down to normal form.
TieredAmount raidMoneyLoss(TieredAmount money, double percent);

// The crowns half of a raid: draws the result and the stars, then changes the crowns.
void resolveRaidCrowns(RaidOutcome& raid);
// A lost raid's share of the money, by its stars, taken from the cash at once.
void resolveRaidMoney(RaidOutcome& raid);
// Plays out min(count, shownRaids) raids against the crowns and the cash. Saves nothing.
std::vector<RaidOutcome> resolveRaids(int count);

// The raids played out and not yet dismissed, as the state holder keeps them for the
// raids panel.
std::vector<RaidOutcome> raidsToShow();
// Plays out up to count more raids into the free rows of raidsToShow and keeps them there;
// the caller saves. Returns how many were played out.
int playOutRaidsToShow(int count);
// The panel's OK: its rows are shown for good.
void forgetShownRaids();
