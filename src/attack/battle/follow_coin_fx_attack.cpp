/*
 * Flies one coin by its own timers, a step every two frames, through three phases that share Sped
 * and Dir. The endBurst timer ends the first phase, the brake ends itself when the speed runs out,
 * and arrival destroys the coin. It moves no money; it is only the show.
 */
#include "attack/battle/follow_coin_fx_attack.h"

#include <algorithm>
#include <cmath>

#include "presentation/art_suk.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "tower/common/chance.h"

namespace {

constexpr int hiddenFrames = 2, stepFrames = 2, burstFrames = 4;
constexpr double burstGrowth = 0.01, brakeBase = 0.3, brakeGrowth = 0.03;
constexpr double speedingStep = 0.175, nearTopY = 250, nearTopBrake = 0.2, homeReach = 30;
constexpr double degrees = 3.14159265358979323846 / 180;

}  // namespace

void FollowCoinFX_Attack::onCreate() {
  depth = -19;  // over the guests, behind the floors' hit-point bars, which stay readable
  sprite_index = spr_attackCoin;
  visible = false;
  Dir = tower::uniform(0, 360);
  Sped = tower::uniform(4, 8);
  arm(show, hiddenFrames);
  arm(endBurst, burstFrames);
}

void FollowCoinFX_Attack::onTimer(int slot) {
  switch (slot) {
    // The first step runs as the coin appears; from then on stepCoin re-arms move itself.
    case show: visible = true; [[fallthrough]];
    case move: stepCoin(); break;
    case endBurst:
      if (Phase == 1) Phase = 2;
      break;
  }
}

void FollowCoinFX_Attack::stepCoin() {
  if (Phase == 1) {
    Sped += burstGrowth;
  } else if (Phase == 2) {
    // The brake tightens with each step: the first takes 0.33 off the speed, the second 0.36.
    DecSpeed += brakeGrowth;
    Sped -= brakeBase + DecSpeed;
    // A negative speed would send the coin backwards, so it gets a fresh one and turns for home.
    if (Sped < 0) {
      Sped = tower::uniform(4, 6);
      Phase = 3;
    }
  } else {
    if (y > nearTopY) {
      // The gain itself grows, from 0.275 on the first step to 0.45 on the second.
      speeding += speedingStep;
      Sped += speeding;
    } else {
      Sped -= nearTopBrake;
    }
    Dir = std::atan2(-(FinalY - y), FinalX - x) / degrees;  // screen y grows downward
  }
  // A coin flying home faster than it is far lands rather than overshooting.
  const double step = Phase == 3 ? std::min(Sped, std::hypot(FinalX - x, FinalY - y)) : Sped;
  x += std::cos(Dir * degrees) * step;
  y -= std::sin(Dir * degrees) * step;
  if (Phase == 3 && std::hypot(FinalX - x, FinalY - y) < homeReach) {
    emitParticles(Art().SnameM45, 672, 168, Art().CoinTossP);
    playEffectSound("snd_currencyStore");
    playEffectSound("snd_coinCashInc");
    destroy();
    // Leaving before the arm below ends the step loop.
    return;
  }
  arm(move, stepFrames);
}
