#pragma once
// The income formulas: what one guest pays on a floor, and the factors behind it.
#include "state/tiered_amount.h"

// The floor's own income factor: ascensions, gem upgrades, cards, stars and tiers. The
// stars' factor carries a tier, so the whole factor is an amount in normal form, and a fee
// times it never leaves the range of a double.
TieredAmount scr_floorMulti(int f);
// The factor every payment shares: renovation, permanent, mini-booster, advert, boosters,
// ascensions.
double scr_totalMulti();

// The pay of one guest served on floor f before normal form: the fee times both factors, at
// the fee's tier raised by the floor factor's tier. The income per minute sums these, so a
// floor whose fee stands two tiers below the sum drops out whatever its factors.
TieredAmount floorPaymentAtFeeTier(int f);
// The same in normal form: what the guest pays.
TieredAmount floorPayment(int f);

class Customer;
// Pays the guest's floor fee into the cash and records the amount on the guest.
int scr_makeMoney(Customer& guest);
