#pragma once
// What a chest's gold is worth: a number of minutes of income that grows with the hotel's
// renovation stars and levels and with every floor star ever gained.
#include "state/tiered_amount.h"

// The progress multiplier of chest gold; never 0, since each factor that could be is 1.
double scr_getChestPrice();

// The gold of a chest opened now, the same for every kind: the income per minute,
// refreshed first, times the progress multiplier and the compound chest multiplier, in
// normal form (a value below 1 at tier 1 or above stays as it is).
TieredAmount chestGold();
// The same at another compound multiplier: what a chest video's chest will hold, the video
// raising the multiplier before its chest is priced.
TieredAmount chestGoldAt(double compoundMulti);
