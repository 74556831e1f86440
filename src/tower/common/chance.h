#pragma once
// The game's one random generator, as the tower's objects draw from it.
#include "runtime/core/world.h"
#include "runtime/services/platform.h"

namespace tower {

inline rt::Random& rng() { return *rt::world().platform().random; }
inline double uniform(double a, double b) { return rng().uniform(a, b); }
inline int roundedRandom(double n) { return rng().roundedRandom(n); }
// A frame count drawn as a uniform real between two bounds and rounded.
inline int framesBetween(double a, double b) { return int(rt::roundNearest(uniform(a, b))); }

}  // namespace tower
