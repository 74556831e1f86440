/*
 * Runs a coin through a chain of timers. After a short hidden wait the coin swells and shrinks
 * until it settles at size 1, and that last step starts two independent loops, one turning it and
 * one moving it. The flight loop also shrinks the coin and, once it is high enough, sets off the
 * landing bursts and destroys it.
 */
#include "inventory/chests/card_coin_fx.h"

#include <algorithm>
#include <cmath>

#include "presentation/art_suk.h"
#include "presentation/close_enough.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "tower/common/chance.h"

namespace {
constexpr int styleFrames = 2, flyAfter = 5, spinFrames = 2;
constexpr double popStep = 0.095, spinStep = 0.2;
constexpr double speedGrowth = 0.025, speedStep = 0.1;
constexpr double landAtY = 80, shrinkBelowY = 200, shrinkStep = 0.025;
constexpr double scatter = 70;
constexpr int poppedBubbles = 5, landedBubbles = 4;

// The pop's bubbles lie under the card like the coin; those of the landing over the counter.
void burst(int ArtSUK::*layer, double cx, double cy, int n) {
  ArtSUK& art = Art();
  for (int i = 0; i < n; ++i)
    emitParticles(art.*layer, cx + tower::uniform(-scatter, scatter), cy + tower::uniform(-scatter, scatter),
                  art.CoinBubbleP);
}
}  // namespace

void CardCoinFX::onCreate() {
  visible = false;
  BottleSize = 0;
  turnDir = tower::roundedRandom(1);
  arm(styleCoinBubble, styleFrames);
}

void CardCoinFX::onTimer(int slot) {
  switch (slot) {
    case styleCoinBubble:
      sprite_index = spr_mainCashDraw;
      visible = true;
      arm(popCoinBubble, 1);
      break;
    case popCoinBubble: stepPop(); break;
    case spinCoinBubble:
      SpinningInc += spinStep;
      // Positive angles turn anticlockwise, so turnDir 1 subtracts. The turn grows each time: 1.2
      // first, then 1.4.
      image_angle += (turnDir == 1 ? -1 : 1) * (1 + SpinningInc);
      arm(spinCoinBubble, spinFrames);
      break;
    case flyCoinBubble: stepFlight(); break;
    default: break;
  }
}

// Each phase steps until it passes its bound, so the size overshoots: thirteen steps of 0.095 give
// 1.235, the first value above 1.15. The final settling step returns before the timer is rearmed,
// which ends the pop.
void CardCoinFX::stepPop() {
  switch (BottleGrowPhase) {
    case grow:
      BottleSize += popStep;
      if (!fuzzy::below(BottleSize, 1.15)) BottleGrowPhase = shrink;
      break;
    case shrink:
      BottleSize -= popStep;
      if (!fuzzy::above(BottleSize, 0.85)) BottleGrowPhase = regrow;
      break;
    case regrow:
      BottleSize += popStep;
      if (!fuzzy::below(BottleSize, 1.1)) BottleGrowPhase = shrinkAgain;
      break;
    case shrinkAgain:
      BottleSize -= popStep;
      if (!fuzzy::above(BottleSize, 0.9)) BottleGrowPhase = settle;
      break;
    case settle:
      BottleSize += popStep;
      if (!fuzzy::below(BottleSize, 1)) {
        BottleSize = 1;
        BottleGrowPhase = popped;
        arm(spinCoinBubble, 1);
        arm(flyCoinBubble, flyAfter);
        burst(&ArtSUK::SnameM46, x, y, poppedBubbles);
        return;
      }
      break;
    default: return;
  }
  arm(popCoinBubble, 1);
}

void CardCoinFX::stepFlight() {
  SpeedingInc += speedGrowth;
  // The speed and its growth both rise, so the first three frames move the coin by 0.125, 0.275
  // and 0.45.
  Sped += speedStep + SpeedingInc;
  const double dx = targetX - x, dy = targetY - y;
  const double dist = std::hypot(dx, dy);
  // Snapping to the target prevents an overshoot and keeps a zero distance out of the division
  // below.
  if (dist <= Sped) {
    x = targetX;
    y = targetY;
  } else {
    x += dx / dist * Sped;
    y += dy / dist * Sped;
  }
  if (y < shrinkBelowY) BottleSize = std::max(0.0, BottleSize - shrinkStep);
  // The coin lands at height 80, before the target's 50, so the bursts use the target rather than
  // its position.
  if (y <= landAtY) {
    landCoinBubble();
    return;
  }
  arm(flyCoinBubble, 1);
}

void CardCoinFX::landCoinBubble() {
  burst(&ArtSUK::SnameM54, targetX, targetY, landedBubbles);
  emitParticles(Art().SnameM54, targetX, targetY, Art().YellowCircleP);
  destroy();
}

void CardCoinFX::onDraw(rt::Draw& d) {
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(BottleSize), .angle = image_angle});
}
