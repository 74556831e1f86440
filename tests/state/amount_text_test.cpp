/*
 * Pins the exact text that money amounts turn into, using tables of inputs and expected strings.
 * An amount is a value plus a tier, where each tier above 0 stands for another factor of a
 * thousand. The tests take the plain number writers first, then the tier suffixes, then
 * tieredText, whose expected strings show the same rounding, grouping and suffixes joined
 * together.
 */
#include "state/amount_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
// NaN can sit in the tables because the results are compared as text; as a number it would not
// even equal itself.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct NumberCase {
  double v;
  const char* text;
};

TEST(RealText, AtMostTwoDecimalsHalvesAwayFromZero) {
  const NumberCase cases[] = {
      {0, "0"},
      {2, "2"},
      {1.5, "1.5"},
      {1.25, "1.25"},
      {16.666666, "16.67"},
      {1000.0 / 60, "16.67"},
      {0.1 + 0.2, "0.3"},
      {1.499999, "1.5"},
      {-2.5, "-2.5"},
      // Exact halves at the second decimal round away from zero.
      {0.125, "0.13"},
      {0.375, "0.38"},
      {-0.125, "-0.13"},
      {2.625, "2.63"},
      // Written halves that the binary value falls short of stay down.
      {1.005, "1"},
      {1.115, "1.11"},
      {2.675, "2.67"},
      // Rounding carries into the whole part, and tiny negatives lose their sign.
      {999.995, "1000"},
      {0.996, "1"},
      {-0.001, "0"},
      {-0.0, "0"},
      {1e-300, "0"},
      {1e20, "100000000000000000000"},
      {2251799813685248.5, "2251799813685248.5"},  // 2^51 + 0.5 keeps its half
      {nan, "nan"},
      {inf, "inf"},
      {-inf, "-inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(realText(c.v), c.text) << c.v;
}

// Rounding has to come before grouping, since it can add a digit: 999,999.5 becomes 1000000 and so
// needs a second comma. The sign is settled after rounding too, so -0.4 gives "0" and not "-0".
TEST(GroupedWholeText, RoundsThenGroupsThreeDigits) {
  const NumberCase cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {123'456, "123,456"},
      {999'999.4, "999,999"},
      {999'999.5, "1,000,000"},
      {999'999.6, "1,000,000"},
      {1'234'567, "1,234,567"},
      {1'000'000'000, "1,000,000,000"},
      {0.5, "1"},
      {2.5, "3"},
      {-0.4, "0"},
      {-0.5, "-1"},
      {-999, "-999"},
      {-1500, "-1,500"},
      {-1'234'567.5, "-1,234,568"},
      {1e21, "1,000,000,000,000,000,000,000"},
      {inf, "inf"},
      {nan, "nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(groupedWholeText(c.v), c.text) << c.v;
}

// From tier 4 on, (tier - 4) / 26 picks the first letter and the remainder the second: tier 30
// gives 1 and 0, "ba", and tier 211 gives 7 and 25, "hz".
TEST(TierSuffix, BlocksOfTwentySixLetters) {
  struct Case {
    double tier;
    const char* suffix;
  };
  const Case cases[] = {
      {0, ""},     {1, "m"},    {2, "b"},    {3, "t"},    {4, "aa"},   {5, "ab"},   {29, "az"},
      {30, "ba"},  {55, "bz"},  {56, "ca"},  {81, "cz"},  {82, "da"},  {107, "dz"}, {108, "ea"},
      {133, "ez"}, {134, "fa"}, {159, "fz"}, {160, "ga"}, {185, "gz"}, {186, "ha"}, {211, "hz"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(scr_getEndingText(c.tier), c.suffix) << c.tier;
    // Tier 0 counts as having a suffix although its text is empty, so an empty text alone does not
    // mean the tier is outside the table.
    EXPECT_TRUE(tierHasSuffix(c.tier)) << c.tier;
  }
}

TEST(TierSuffix, EveryTierHasItsOwnLowerCaseSuffix) {
  std::set<std::string> seen;
  for (int t = 0; t < tierSuffixCount; ++t) {
    const std::string s(scr_getEndingText(t));
    EXPECT_EQ(s.size(), t == 0 ? 0u : t < 4 ? 1u : 2u) << t;
    for (char ch : s) EXPECT_TRUE(ch >= 'a' && ch <= 'z') << t;
    seen.insert(s);
  }
  // The empty suffix, three single letters and 8 blocks of 26 pairs make 212; a repeated suffix
  // would leave the set smaller.
  EXPECT_EQ(seen.size(), 212u);
}

// Fractions, NaN and values too large for an int must be turned down before the tier serves as an
// index.
TEST(TierSuffix, TiersOutsideTheTableHaveNone) {
  for (double t : {-1.0, 212.0, 1e300, 1.5, nan, inf, -inf}) {
    EXPECT_FALSE(tierHasSuffix(t)) << t;
    EXPECT_EQ(scr_getEndingText(t), "") << t;
  }
}

TEST(TieredText, UnitsGroupedHigherTiersWithSuffix) {
  struct Case {
    double v, tier;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, "0"},
      {999, 0, "999"},
      {1000, 0, "1,000"},
      {999'999.6, 0, "1,000,000"},
      {1'234'567, 0, "1,234,567"},  // out of normal form, still written in full
      {-150, 0, "-150"},
      {1.5, 1, "1.5 m"},
      {1.499999, 1, "1.5 m"},
      {999.999, 1, "1000 m"},  // the value is written as it is, not carried to "1 b"
      {2, 2, "2 b"},
      {999.5, 3, "999.5 t"},
      {1.25, 4, "1.25 aa"},
      {16.666666, 29, "16.67 az"},
      {3, 30, "3 ba"},
      {7, 211, "7 hz"},
      {nan, 1, "nan m"},
  };
  for (const auto& c : cases) EXPECT_EQ(tieredText(c.v, c.tier), c.text) << c.v << " @ " << c.tier;
}

// Without a suffix the power of ten is 3 * tier + 3 plus the value's own exponent: 125 at tier 212
// is 1.25e2 times 1e639, written "1.25e641". Zero needs no exponent, and a tier that is not a
// finite whole number gets "?".
TEST(TieredText, TiersWithoutSuffixStayReadable) {
  struct Case {
    double v, tier;
    const char* text;
  };
  const Case cases[] = {
      {5, 212, "5e639"},       {1.25, 300, "1.25e903"}, {125, 212, "1.25e641"},
      {999.999, 212, "1e642"},  // the mantissa's rounding carries into the exponent
      {-2, 250, "-2e753"},     {0, 250, "0"},           {5, -1, "5e0"},
      {5, -2, "5e-3"},         {1e-320, 212, "1e319"},  // a subnormal value still finds its exponent
      {5, 1.5, "5 ?"},         {5, nan, "5 ?"},         {5, inf, "5 ?"},
  };
  for (const auto& c : cases) EXPECT_EQ(tieredText(c.v, c.tier), c.text) << c.v << " @ " << c.tier;
}

}  // namespace
