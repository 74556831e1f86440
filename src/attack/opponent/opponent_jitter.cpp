#include "attack/opponent/opponent_jitter.h"

#include <algorithm>
#include <cmath>

#include "state/controller.h"
#include "tower/common/chance.h"

namespace {
// A damaged difficulty must not hold the frame in the loop: far beyond any real value, at
// a hundred thousand steps, the nudge stops growing.
constexpr double mostChance = 10e6;
}  // namespace

double opponentJitter(double value, double weight) {
  double c = tower::uniform(-22, 22) + Co().EnemyPowerMultiplier * weight;
  if (!std::isfinite(c)) return value;
  c = std::clamp(c, -mostChance, mostChance);
  if (c < 0) {
    for (; c < 0; c += 100)
      if (tower::uniform(0, 100) < -c) value -= 1;
  } else {
    for (; c > 0; c -= 100)
      if (tower::uniform(0, 100) < c) value += 1;
  }
  return value;
}
