// The random generator and the one rounding rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "runtime/services/random.h"

using namespace rt;

// Checks roundNearest() against exact values and Random mostly by statistics: many draws are made
// and each value's share is compared with the expected one. Every generator has a fixed seed, so a
// run repeats exactly and the tolerances cannot fail by chance now and then.
TEST(RoundNearest, HalvesGoAwayFromZero) {
  struct Case {
    double in, out;
  };
  // The last two rows catch rounding done by adding 0.5 and cutting off. The sum
  // 0.49999999999999994 + 0.5 becomes 1 in a double, and above 2^52, where doubles are already
  // whole, adding 0.5 can move to the neighbour.
  const Case cases[] = {{0.5, 1},
                        {1.5, 2},
                        {2.5, 3},
                        {-0.5, -1},
                        {-2.5, -3},
                        {2.4, 2},
                        {-2.6, -3},
                        {0.49999999999999994, 0},
                        {4503599627370497.0, 4503599627370497.0}};
  for (const auto& c : cases) EXPECT_EQ(roundNearest(c.in), c.out) << c.in;
}

TEST(RandomDraws, SameSeedSameSequence) {
  Random a(77), b(77), c(78);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const double x = a.uniform(0, 1);
    EXPECT_EQ(x, b.uniform(0, 1));
    differs |= x != c.uniform(0, 1);
  }
  EXPECT_TRUE(differs);
  a.seed(5);
  b.seed(5);
  EXPECT_EQ(a.raw(), b.raw());
}

TEST(RandomDraws, UniformStaysInsideAndReachesBothEnds) {
  Random r(3);
  double lo = 1e9, hi = -1e9;
  for (int i = 0; i < 200000; ++i) {
    const double x = r.uniform(-2, 5);
    ASSERT_GE(x, -2);
    ASSERT_LE(x, 5);
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  // A strip of 0.001 at one end of a range 7 wide is hit about 28 times in 200,000 draws.
  EXPECT_LT(lo, -1.999);
  EXPECT_GT(hi, 4.999);
  EXPECT_EQ(r.uniform(4, 4), 4);
}

namespace {

// Share of each value over many draws.
template <class Draw>
std::map<int, double> shares(Draw draw, int n) {
  std::map<int, double> s;
  // A value gets an entry only when it is drawn, so the size checks in the tests also rule out
  // stray values.
  for (int i = 0; i < n; ++i) s[draw()] += 1.0 / n;
  return s;
}

}  // namespace

// Rounding a uniform real gives the two ends half a slot each.
TEST(RandomDraws, RoundedRandomEndsComeHalfAsOften) {
  Random r(12345);
  auto s = shares([&] { return r.roundedRandom(5); }, 300000);
  ASSERT_EQ(s.size(), 6u);
  // The range is 5 wide. The value 1 collects 0.5 to 1.5, a fifth of it, while 0 collects only 0
  // to 0.5, a tenth.
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(s[k], 0.2, 0.01) << k;
  EXPECT_NEAR(s[0], 0.1, 0.01);
  EXPECT_NEAR(s[5], 0.1, 0.01);

  auto two = shares([&] { return r.roundedRandom(3, 6); }, 300000);
  ASSERT_EQ(two.size(), 4u);
  EXPECT_NEAR(two[3], 1.0 / 6, 0.01);
  EXPECT_NEAR(two[4], 1.0 / 3, 0.01);
  EXPECT_NEAR(two[5], 1.0 / 3, 0.01);
  EXPECT_NEAR(two[6], 1.0 / 6, 0.01);
}

TEST(RandomDraws, CoinIsOneOrTwoEvenly) {
  Random r(9);
  auto s = shares([&] { return r.coin(); }, 100000);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_NEAR(s[1], 0.5, 0.01);
  EXPECT_NEAR(s[2], 0.5, 0.01);
}

TEST(RandomDraws, HugeBoundsClampToTheIntRange) {
  Random r(1);
  // Converting a double beyond the int range is undefined in C++, so it has to be limited first;
  // NaN has no nearest int and gives 0.
  for (int i = 0; i < 100; ++i) {
    EXPECT_GE(r.roundedRandom(1e300), 0);
    EXPECT_LE(r.roundedRandom(-1e300, -1e299), 0);
  }
  EXPECT_EQ(r.roundedRandom(NAN), 0);
}
