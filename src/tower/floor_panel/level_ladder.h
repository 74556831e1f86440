#pragma once
// The floor ladder: what one level adds to a floor, how its stars and tiers fall, and the
// price of a bundle of levels.
#include "state/tiered_amount.h"

namespace ladder {
constexpr double levelCap = 2549;  // a floor at this level is maxed
constexpr double starsPerTier = 5;
}  // namespace ladder

// Growth of the level price per level (every floor).
double scr_priceFormula(int floor);

// What one level adds to the floor's fee.
TieredAmount revenueStep(int floor);
void scr_IncRevenue(int floor);  // fee + step, normal form
void scr_IncPrice(int floor);    // level price x 1.035, normal form

// p and n further terms, each the last times ratio, summed and brought to normal form:
// the price of n levels bought at once (n + 1 terms by design).
TieredAmount bundlePrice(TieredAmount p, double ratio, int n);

// The levels a tap with buy amount `amount` gets on the floor: the amount, or only those
// left below the cap, and always at least one.
int levelsToBuy(int floor, int amount);
// What those levels cost at the floor's level price: the price itself for one level, the
// bundle sum at the price growth for more. The label shows it and the tap charges it.
TieredAmount levelsPrice(int floor, int levels);

// One step of the star ladder on (levels per star, level of the next star).
void advanceStarLadder(double& limit, double& next);
// FeeMultiplier growth at a star within a tier, and the factor of reaching a new tier.
double starGrowthFactor(double tier);
double tierUpFactor(double newTier);
// Multiplies the floor's FeeMultiplier, moving what outgrows normal form into its tier.
void raiseFeeMultiplier(int floor, double factor);
