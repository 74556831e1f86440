#pragma once
// Money-like amounts (cash, prices, fees, income, offline money, loot, electricity prices)
// outgrow exact integers fast, so each is a value with a tier beside it: tier 0 is plain
// units, tier t >= 1 means value x 10^(3t+3) (1 millions, 2 billions, 3 10^12, ...).
// Normal form: tier 0 with value below 1,000,000, or tier >= 1 with 1 <= value < 1000.
//
// The state holder keeps each amount as two double fields, X and XMonada (Money and
// MoneyMonada), so every operation works on a pair of double references; TieredAmount is
// the same pair as a value, for amounts computed on the spot.
//
// No operation ever stores a non-finite value or tier, and none can loop forever: a
// result that would not be finite leaves the holder as it was.

struct TieredAmount {
  double value = 0;
  double tier = 0;
};

// Adds (x, tx) to the holder. An addend two or more tiers below is dropped; one two or
// more tiers above replaces the holder. Only the tiers choose the rule, so it works on
// pairs out of normal form too. Follow it with tieredNormaliseUp.
void tieredAdd(double& v, double& t, double x, double tx);

// Takes (x, tx) off the holder without testing the balance: callers ask tieredCanBuy
// first. A price two or more tiers below, or any tier above, is not paid at all.
// Follow it with tieredNormaliseDown.
void tieredPay(double& v, double& t, double x, double tx);

// After growth: 1,000,000 at tier 0 becomes 1 at tier 1, then 1000 per tier up.
// Values below 1 at tier >= 1 and negative values are left alone.
void tieredNormaliseUp(double& v, double& t);

// After a payment, from tier 1 up only: zero goes to tier 0, a value below 1 moves down
// a tier at a time (x1000, and x1,000,000 in all from tier 1 to 0). A negative value ends
// at tier 0 as the same number of units; a debt too large for that saturates at the most
// negative finite number, so it can never pass as a large balance.
void tieredNormaliseDown(double& v, double& t);

// True when (h, th) pays for (p, tp). Both must be in normal form: a higher tier always
// wins, a lower one always loses, and only equal tiers compare values. Any non-finite
// half means no.
bool tieredCanBuy(double h, double th, double p, double tp);

// The product of two amounts, (a x b) at the tier their scales add up to: a tier-0 side
// keeps the other's tier; two sides at tier 1 or above give ta + tb + 1, since each tier
// above 0 carries 10^3 more than its number says. Not normalised; callers that may meet
// large values bring each side to normal form first, so the product stays finite.
TieredAmount tieredProduct(TieredAmount a, TieredAmount b);
double tieredProductTier(double ta, double tb);

// Brings a pair read back from the save file to normal form: a non-finite half gives 0 at
// tier 0, a tier below 0 becomes 0 (the value counted as units), a fractional tier is
// floored. Returns true when the pair changed.
bool tieredClampLoaded(double& v, double& t);

inline void tieredAdd(TieredAmount& h, TieredAmount a) { tieredAdd(h.value, h.tier, a.value, a.tier); }
inline void tieredPay(TieredAmount& h, TieredAmount a) { tieredPay(h.value, h.tier, a.value, a.tier); }
inline void tieredNormaliseUp(TieredAmount& a) { tieredNormaliseUp(a.value, a.tier); }
inline void tieredNormaliseDown(TieredAmount& a) { tieredNormaliseDown(a.value, a.tier); }
inline bool tieredCanBuy(TieredAmount have, TieredAmount price) {
  return tieredCanBuy(have.value, have.tier, price.value, price.tier);
}
