/*
 * Checks the arithmetic on amounts held as a value and a tier, where {5, 0} is five units, {1.5,
 * 1} is 1,500,000 and {1.5, 2} is 1.5 billion. In normal form a positive value stays below a
 * million at tier 0 and from 1 to just under 1000 above it. The bare add and pay steps may leave a
 * pair outside that form, and the scr_ routines built on them bring it back. Most tests run a
 * table of cases, each on a fresh copy because the routines change the pair they are given. Later
 * tests feed in infinite, overflowing and damaged pairs.
 */
#include "state/tiered_amount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "state/tiered_routines.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The holder is the pair a routine changes, or the first factor of a product; the other is the
// addend, price or second factor.
struct PairCase {
  const char* name;
  TieredAmount holder, other, expected;
};

// The value may differ by a few last binary digits, since sums such as 0.5 + 0.999 are rounded,
// but the tier must match exactly.
void expectPair(TieredAmount got, TieredAmount want, const char* name) {
  EXPECT_DOUBLE_EQ(got.value, want.value) << name;
  EXPECT_EQ(got.tier, want.tier) << name;
}

TEST(TieredAdd, EachRuleChosenByTiers) {
  // The sum takes the higher of two neighbouring tiers. From tier 0 to 1 the step is a million, so
  // 250,000 units add 0.25; between higher tiers it is a thousand, so 999 adds 0.999. Two or more
  // tiers apart, the smaller side is dropped.
  const PairCase cases[] = {
      {"same tier adds", {999'999, 0}, {500'000, 0}, {1'499'999, 0}},
      {"same high tier adds", {800, 1}, {400, 1}, {1200, 1}},
      {"units into millions", {1.5, 1}, {250'000, 0}, {1.75, 1}},
      {"millions onto units", {250'000, 0}, {1, 1}, {1.25, 1}},
      {"units onto millions out of normal form", {1'234'567, 0}, {1, 1}, {2.234567, 1}},
      {"one tier above carries", {999, 2}, {2, 3}, {2.999, 3}},
      {"one tier below counts a thousandth", {1.5, 3}, {999, 2}, {2.499, 3}},
      {"two tiers above replaces", {700, 1}, {5, 3}, {5, 3}},
      {"two tiers above tier 0 replaces", {5, 0}, {2, 2}, {2, 2}},
      {"zero holder replaced", {0, 0}, {5, 3}, {5, 3}},
      {"units two tiers below dropped", {2, 2}, {3, 0}, {2, 2}},
      {"high tiers two apart dropped", {2, 5}, {900, 3}, {2, 5}},
      {"negative addend tier dropped", {3, 1}, {5, -1}, {3, 1}},
  };
  for (const auto& c : cases) {
    TieredAmount h = c.holder;
    tieredAdd(h, c.other);
    expectPair(h, c.expected, c.name);
  }
}

TEST(TieredAdd, AddingRoutinesNormaliseUpAfterwards) {
  // The same sums as above, now carried on: 1,499,999 units become 1.499999 at tier 1, and 999.5 +
  // 0.5 at tier 40 reaches 1000 and so becomes 1 at tier 41.
  const PairCase cases[] = {
      {"carry across a million", {999'999, 0}, {500'000, 0}, {1.499999, 1}},
      {"carry across a thousand", {800, 1}, {400, 1}, {1.2, 2}},
      {"exactly a million", {999'999, 0}, {1, 0}, {1, 1}},
      {"just below a million stays", {999'998, 0}, {1, 0}, {999'999, 0}},
      {"carry at a high tier", {999.5, 40}, {0.5, 40}, {1, 41}},
  };
  for (const auto& c : cases) {
    TieredAmount h = c.holder;
    scr_addMoney(h.value, h.tier, c.other.value, c.other.tier);
    expectPair(h, c.expected, c.name);
  }
}

TEST(TieredAdd, IncomeSumOutgrowsASmallAddend) {
  double sum = 0, sumTier = 0;
  // 1,500,000 at tier 1 is two thousandfold steps too large, so the sum becomes 1.5 at tier 3. The
  // next addend, still at tier 1, is then two tiers below and changes nothing.
  scr_addGoldMin(sum, sumTier, 1'500'000, 1);
  expectPair({sum, sumTier}, {1.5, 3}, "sum");
  scr_addGoldMin(sum, sumTier, 999, 1);
  expectPair({sum, sumTier}, {1.5, 3}, "later addend");
}

struct NormaliseCase {
  const char* name;
  TieredAmount in, out;
};

TEST(TieredNormaliseUp, ReachesNormalFormFromGrowth) {
  // Only values too large for their tier move. A billion units are 1000 millions and thus 1 at
  // tier 2, while 0.5 at tier 2 and negative values stay as they are.
  const NormaliseCase cases[] = {
      {"a billion units", {1e9, 0}, {1, 2}},
      {"a million units", {1e6, 0}, {1, 1}},
      {"below a million stays", {999'999, 0}, {999'999, 0}},
      {"a thousand millions", {1000, 1}, {1, 2}},
      {"below a thousand stays", {999.999, 1}, {999.999, 1}},
      {"below one is left", {0.5, 2}, {0.5, 2}},
      {"negative is left", {-5e6, 0}, {-5e6, 0}},
      {"three tiers at once", {1'500'000, 1}, {1.5, 3}},
  };
  for (const auto& c : cases) {
    TieredAmount a = c.in;
    tieredNormaliseUp(a);
    expectPair(a, c.out, c.name);
  }
}

TEST(TieredNormaliseUp, LargestFiniteValueEndsInNormalForm) {
  TieredAmount a{std::numeric_limits<double>::max(), 0};
  tieredNormaliseUp(a);
  EXPECT_GE(a.value, 1);
  EXPECT_LT(a.value, 1000);
  EXPECT_EQ(a.tier, 101);  // 1.8e308 = 179.77 x 10^(3 x 101 + 3)
}

TEST(TieredPay, EachRuleChosenByTiers) {
  // A price one tier below is scaled first: 0.5 at tier 2 is 0.0005 at tier 3, leaving 0.9995. A
  // price two tiers below, or any tier above, takes nothing. Nothing here checks whether the
  // holder can afford the price, so 100 less 250 gives -150.
  const PairCase cases[] = {
      {"same tier", {1, 1}, {1, 1}, {0, 1}},
      {"units from millions", {1.5, 1}, {600'000, 0}, {0.9, 1}},
      {"one tier below", {1, 3}, {0.5, 2}, {0.9995, 3}},
      {"two tiers below too small", {2, 3}, {500, 1}, {2, 3}},
      {"units from billions too small", {2, 2}, {999'999, 0}, {2, 2}},
      {"tier above not paid", {5, 2}, {1, 3}, {5, 2}},
      {"below zero at tier 0", {100, 0}, {250, 0}, {-150, 0}},
  };
  for (const auto& c : cases) {
    TieredAmount h = c.holder;
    tieredPay(h, c.other);
    expectPair(h, c.expected, c.name);
  }
}

TEST(TieredPay, PayingRoutinesNormaliseDownAfterwards) {
  // After paying, a value below 1 moves down: 0.9 at tier 1 becomes 900,000 units. A negative
  // result goes all the way to units, so -1 at tier 2 ends as -1e9.
  const PairCase cases[] = {
      {"into units", {1.5, 1}, {600'000, 0}, {900'000, 0}},
      {"to exactly zero", {1, 1}, {1, 1}, {0, 0}},
      {"to zero at tier 0", {100, 0}, {100, 0}, {0, 0}},
      {"down one tier", {1, 3}, {0.5, 2}, {999.5, 2}},
      {"unchecked overpay ends in units", {1, 2}, {2, 2}, {-1e9, 0}},
      {"overpay at tier 0 stays negative", {100, 0}, {250, 0}, {-150, 0}},
  };
  for (const auto& c : cases) {
    TieredAmount h = c.holder;
    scr_payMoney(h.value, h.tier, c.other.value, c.other.tier);
    expectPair(h, c.expected, c.name);
  }
}

// The treasure left on an opponent pays its floor shares off across tiers, down to 0.
TEST(TieredPay, TreasureSharesPayOffAcrossTiers) {
  // Unlike a plain payment, a share from a higher tier is converted and taken: 0.0002 at tier 3 is
  // 200 at tier 1, which leaves 300 of 500. The result never goes below 0, even when 0.1 + 0.2
  // comes out slightly above 0.3.
  const PairCase cases[] = {
      {"share at the treasure's tier", {1.5, 1}, {0.5, 1}, {1, 1}},
      {"share a tier above what is left", {500'000, 0}, {0.25, 1}, {250'000, 0}},
      {"share two tiers above what is left", {500, 1}, {0.0002, 3}, {300, 1}},
      {"last share leaves nothing", {250'000, 0}, {0.25, 1}, {0, 0}},
      {"crumb of rounding is nothing", {0.3, 1}, {0.1 + 0.2, 1}, {0, 0}},
      {"more than is left stops at 0", {100, 0}, {250, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    TieredAmount h = c.holder;
    scr_payAvailableLoot(h.value, h.tier, c.other.value, c.other.tier);
    expectPair(h, c.expected, c.name);
  }
}

TEST(TieredNormaliseDown, MovesSmallValuesDownTheTiers) {
  // Each step down multiplies by a thousand, except the last one into units, which multiplies by a
  // million: 0.0005 at tier 2 is 0.5 at tier 1 and 500,000 units.
  const NormaliseCase cases[] = {
      {"zero goes to tier 0", {0, 3}, {0, 0}},
      {"tier 1 to units is a million", {0.5, 1}, {500'000, 0}},
      {"two tiers down", {0.0005, 2}, {500'000, 0}},
      {"one tier down", {0.25, 4}, {250, 3}},
      {"normal form stays", {5, 2}, {5, 2}},
      {"tier 0 negative stays", {-3, 0}, {-3, 0}},
      {"negative at tier 3 in units", {-0.5, 3}, {-5e11, 0}},
  };
  for (const auto& c : cases) {
    TieredAmount a = c.in;
    tieredNormaliseDown(a);
    expectPair(a, c.out, c.name);
  }
}

TEST(TieredCanBuy, HigherTierWinsEqualTiersCompare) {
  struct Case {
    TieredAmount have, price;
    bool can;
  };
  // Tiers are compared first and values only when the tiers are equal, so the answer is right only
  // for pairs in normal form.
  const Case cases[] = {
      {{999'999, 0}, {1, 1}, false}, {{1, 1}, {999'999, 0}, true}, {{5, 2}, {6, 2}, false},
      {{5, 2}, {900, 1}, true},      {{6, 2}, {6, 2}, true},       {{0, 0}, {0, 0}, true},
      {{-1, 0}, {0, 0}, false},      {{900, 1}, {1, 3}, false},    {{1, 5}, {999, 2}, true},
      {{1e9, 0}, {1, 2}, false},  // out of normal form: a lower tier always loses
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tieredCanBuy(c.have, c.price), c.can)
        << c.have.value << "@" << c.have.tier << " vs " << c.price.value << "@" << c.price.tier;
    // The form that takes four loose numbers must agree with the one that takes pairs.
    EXPECT_EQ(scr_canBuyLoop(c.have.value, c.have.tier, c.price.value, c.price.tier), c.can);
  }
}

// The tier of a product is where the scales of both sides add up: each tier above 0
// carries 10^(3t+3).
TEST(TieredProduct, TiersAddUpToTheScaleOfTheProduct) {
  // With both tiers above 0, tiers a and b give a + b + 1, because the extra 3 in each exponent
  // counts twice: tiers 2 and 3 give 6. If one factor is in units, the tiers simply add. The
  // product itself is not normalised, as 33330 at tier 9 shows.
  const PairCase cases[] = {
      {"plain units", {5, 0}, {300, 0}, {1500, 0}},
      {"units times millions", {5, 0}, {2, 1}, {10, 1}},
      {"millions times units", {2, 1}, {5, 0}, {10, 1}},
      {"millions times millions are 10^12", {2, 1}, {3, 1}, {6, 3}},
      {"billions times 10^12 are 10^21", {2, 2}, {4, 3}, {8, 6}},
      {"a factor at its own high tier", {1100, 0}, {30.3, 9}, {33330, 9}},
  };
  for (const auto& c : cases) expectPair(tieredProduct(c.holder, c.other), c.expected, c.name);
  // The largest double times itself, both in normal form first, stays finite.
  TieredAmount big{std::numeric_limits<double>::max(), 0};
  // Squared as it stands, this value would overflow. In normal form it is about 179.77 at tier
  // 101; the square is about 32,318 at tier 203, which normalises to 32.3 at tier 204.
  tieredNormaliseUp(big);
  TieredAmount square = tieredProduct(big, big);
  tieredNormaliseUp(square);
  EXPECT_TRUE(std::isfinite(square.value));
  EXPECT_EQ(square.tier, 204);  // 10^616: 32.3 x 10^(3 x 204 + 3)
}

// A non-finite half never reaches a holder, and no loop spins on one. A hang here would
// show as the test timing out.
TEST(TieredFaults, NonFiniteInputsLeaveTheHolderAlone) {
  const TieredAmount bad[] = {{inf, 1}, {-inf, 0}, {nan, 2}, {5, nan}, {5, inf}};
  for (const auto& x : bad) {
    // Starts in normal form, so the normalising calls have no reason to change it and any
    // difference comes from the bad pair.
    TieredAmount h{5, 1};
    tieredAdd(h, x);
    tieredNormaliseUp(h);
    expectPair(h, {5, 1}, "add");
    tieredPay(h, x);
    tieredNormaliseDown(h);
    expectPair(h, {5, 1}, "pay");
    EXPECT_FALSE(tieredCanBuy({5, 1}, x));
    // An infinite value or tier buys nothing either, although it would win a plain comparison.
    EXPECT_FALSE(tieredCanBuy(x, {1, 0}));
  }
}

TEST(TieredFaults, NormalisingANonFinitePairReturns) {
  for (TieredAmount a :
       {TieredAmount{inf, 1}, TieredAmount{inf, 0}, TieredAmount{-inf, 3}, TieredAmount{nan, 1}}) {
    TieredAmount up = a, down = a;
    tieredNormaliseUp(up);
    tieredNormaliseDown(down);
    // Only the tier is compared, because a value that is not a number is unequal even to itself.
    EXPECT_EQ(up.tier, a.tier);
    EXPECT_EQ(down.tier, a.tier);
  }
}

TEST(TieredFaults, OverflowingSumIsNotStored) {
  const double big = std::numeric_limits<double>::max();
  TieredAmount h{big, 0};
  tieredAdd(h, {big, 0});
  expectPair(h, {big, 0}, "sum");
  // Paying a negative price amounts to adding, so this would overflow just like the sum above and
  // is refused too.
  tieredPay(h, {-big, 0});
  expectPair(h, {big, 0}, "payment of a negative price");
}

TEST(TieredFaults, DebtTooLargeForUnitsSaturatesAndCannotBuy) {
  // In units this debt would be -0.5 x 10^903, far past what a double can hold, so it ends at the
  // lowest finite value instead of minus infinity.
  TieredAmount h{-0.5, 300};
  tieredNormaliseDown(h);
  expectPair(h, {std::numeric_limits<double>::lowest(), 0}, "debt");
  EXPECT_FALSE(tieredCanBuy(h, {1, 0}));
}

TEST(TieredFaults, TinyValueAtAHugeTierStops) {
  TieredAmount h{1e-300, 1e300};  // 1e300 - 1 == 1e300, so the tier alone would never stop it
  // It is the value that ends the loop: at a thousandfold a step, 1e-300 needs about a hundred
  // steps to reach 1.
  tieredNormaliseDown(h);
  EXPECT_GE(h.value, 1);
  EXPECT_TRUE(std::isfinite(h.value));
}

TEST(TieredClampLoaded, CorruptPairsComeBackInNormalForm) {
  struct Case {
    const char* name;
    TieredAmount in, out;
    bool changed;
  };
  // Besides repairing the pair, the call reports whether it had to. A debt in units counts as
  // valid, a pair with a non-finite half becomes zero, and a tier such as 2.7 is floored before
  // use.
  const Case cases[] = {
      {"normal form kept", {5, 2}, {5, 2}, false},
      {"zero kept", {0, 0}, {0, 0}, false},
      {"debt in units kept", {-7, 0}, {-7, 0}, false},
      {"not a number", {nan, 1}, {0, 0}, true},
      {"infinite value", {inf, 2}, {0, 0}, true},
      {"infinite tier", {5, inf}, {0, 0}, true},
      {"too many units", {5e6, 0}, {5, 1}, true},
      {"too large for its tier", {1234, 1}, {1.234, 2}, true},
      {"too small for its tier", {0.5, 1}, {500'000, 0}, true},
      {"zero at a tier", {0, 4}, {0, 0}, true},
      {"tier below 0 counts as units", {12, -3}, {12, 0}, true},
      {"fractional tier floored", {2.5, 2.7}, {2.5, 2}, true},
      {"negative at a tier in units", {-0.5, 2}, {-5e8, 0}, true},
  };
  for (const auto& c : cases) {
    TieredAmount a = c.in;
    EXPECT_EQ(tieredClampLoaded(a.value, a.tier), c.changed) << c.name;
    expectPair(a, c.out, c.name);
  }
}

TEST(IncomePerSecond, FromIncomePerMinute) {
  // A sixtieth of the income, brought down to normal form: 30 at tier 1 gives 0.5, which is
  // 500,000 units, and 1.2e-7 at tier 2 is 120 units a minute, or 2 a second.
  const NormaliseCase cases[] = {
      {"billions per minute", {1, 2}, {1000.0 / 60, 1}},
      {"millions per minute into units", {30, 1}, {500'000, 0}},
      {"units", {120, 0}, {2, 0}},
      {"zero", {0, 0}, {0, 0}},
      {"zero at a tier", {0, 3}, {0, 0}},
      {"tiny value stops at tier 0", {1.2e-7, 2}, {2, 0}},
      {"negative ends in units", {-60, 2}, {-1e9, 0}},
  };
  for (const auto& c : cases) expectPair(tieredPerSecond(c.in.value, c.in.tier), c.out, c.name);
}

TEST(IncomePerSecond, LaunderNormalisesTheSumFirst) {
  // None of the results below is -1, so an output that was left unwritten would show.
  double goldMin = -1, goldMinMonada = -1, draw = -1, drawMonada = -1;
  // 60,000,000 units become 60 at tier 1 before the division by 60, which gives 1 at tier 1 per
  // second.
  scr_allFloorsMoneyLaunder(6e7, 0, goldMin, goldMinMonada, draw, drawMonada);
  expectPair({goldMin, goldMinMonada}, {60, 1}, "per minute");
  expectPair({draw, drawMonada}, {1, 1}, "per second");

  scr_allFloorsMoneyLaunder(nan, 0, goldMin, goldMinMonada, draw, drawMonada);
  expectPair({goldMin, goldMinMonada}, {60, 1}, "not a number changes nothing");
}

}  // namespace
