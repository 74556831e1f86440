#pragma once
// The one random generator: seeded, replaceable, never cryptographic.
#include <cstdint>
#include <random>

namespace rt {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void seed(uint64_t s) { gen_.seed(s); }
  double uniform(double a, double b);  // [a, b]
  int roundedRandom(double n);         // round(uniform(0, n)): the ends come half as often
  int roundedRandom(double a, double b);
  int coin();  // 1 or 2, equal chance
  uint64_t raw() { return gen_(); }

 private:
  std::mt19937_64 gen_;
};

// The one rule for "rounded to the nearest": halves away from zero.
double roundNearest(double v);

}  // namespace rt
