#pragma once
// Gem prices as they are shown and charged: the charm rounding of sale prices, and the
// gold credit card's half.

// A whole price of two digits or more raised to end in 9 with a tens digit of 4 or more:
// 90 -> 99, 100 -> 149, 1536 -> 1549.
double charmPrice(double p);
// Every gem price of the game as shown and charged: while the gold credit card runs, half
// the price, then to the nearest whole gem (a half up). A price worked out in fractions is
// halved before it is made whole.
double goldCardGemPrice(double p);
// The same rule for a caller that names the card's state itself.
double goldCardGemPrice(double p, bool cardOn);
