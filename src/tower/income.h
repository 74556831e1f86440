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

// The pay of one guest served on floor f, in normal form: the fee times both factors.
TieredAmount floorPayment(int f);

class Customer;
// Pays the guest's floor fee into the cash and records the amount on the guest.
int scr_makeMoney(Customer& guest);
