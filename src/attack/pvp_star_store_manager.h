#pragma once
// Throws the season stars won in battles, one at a time, at the next start of Play.
#include "runtime/core/instance.h"

// Stand-in: the attack work completes it with the star throws.
class PvPStarStoreManager : public rt::Instance {
 public:
  double TotalStarsToThrow = 0;
};
