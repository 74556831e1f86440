#pragma once
// Gem prices as they are shown and charged: the charm rounding of sale prices, and the
// gold credit card's half.

// A whole price of two digits or more raised to end in 9 with a tens digit of 4 or more:
// 90 -> 99, 100 -> 149, 1536 -> 1549.
double charmPrice(double p);
// Half the price, to the nearest whole gem (a half up), while the gold credit card runs.
double goldCardGemPrice(double p);
