#include "runtime/services/random.h"

#include <cmath>
#include <limits>

namespace rt {

namespace {

// Converting a double outside the int range is undefined; clamp it, and NaN draws 0.
int clampToInt(double v) {
  constexpr double lo = std::numeric_limits<int>::min();
  constexpr double hi = std::numeric_limits<int>::max();
  if (std::isnan(v)) return 0;
  if (v < lo) return std::numeric_limits<int>::min();
  if (v > hi) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

}  // namespace

// 53 random bits over 2^53 - 1 gives [0, 1] with both ends reachable, the same on every
// standard library (std::uniform_real_distribution differs between them and excludes b).
double Random::uniform(double a, double b) {
  const double u = static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740991.0);
  return a + u * (b - a);
}

int Random::roundedRandom(double n) { return clampToInt(roundNearest(uniform(0, n))); }

int Random::roundedRandom(double a, double b) { return clampToInt(roundNearest(uniform(a, b))); }

int Random::coin() { return static_cast<int>(gen_() >> 63) + 1; }

double roundNearest(double v) { return std::round(v); }

}  // namespace rt
