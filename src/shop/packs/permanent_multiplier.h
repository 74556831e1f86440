#pragma once
// The permanent income factor that packs, sale items and season rewards raise: the first
// raise replaces the starting factor of 1, every later one adds to it.
#include "state/controller.h"

inline void grantPernamentMultiplier(double n) {
  double& m = Co().PernamentMultiplier;
  m = m == 1 ? n : m + n;
}
