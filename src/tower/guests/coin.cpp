#include "tower/guests/coin.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "presentation/art_suk.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "state/controller.h"
#include "tower/common/chance.h"
#include "tower/hud/gold_draw.h"
#include "tower/play/vegas.h"

namespace {
constexpr int bubbles = 5;
constexpr double bubbleSpread = 70;
constexpr double arrivalDistance = 15;
constexpr int coinSoundSteps = 10;
}  // namespace

void Coin::onCreate() {
  sprite_index = spr_goldCoin;
  image_speed = tower::uniform(0.7, 1.5);
  image_xscale = image_yscale = tower::uniform(0.6, 0.85);
  for (int i = 0; i < bubbles; ++i)
    emitParticles(Art().SnameM27, x + tower::uniform(-bubbleSpread, bubbleSpread),
                  y + tower::uniform(-bubbleSpread, bubbleSpread), Art().CoinBubbleP);
  if (y > 1280) {
    destroy();
    return;
  }
  if (const Vegas* v = rt::world().first<Vegas>()) FinalX = 300 + v->CoinExtraPosX;
  Phase = 1;
  Sped = tower::uniform(8, 16) / 4;
  Dir = tower::uniform(200, 340);
  arm(startBraking, tower::framesBetween(10, 65));
  arm(trail, 1);
}

void Coin::onTimer(int slot) {
  if (slot == startBraking) {
    Phase = 2;
  } else if (slot == trail) {
    emitParticles(Art().SnameM26, x, y, Art().MainCashTrashP);
    arm(trail, 3);
  }
}

void Coin::onStep() {
  switch (Phase) {
    case 1:
      Sped += 0.005;
      speed = Sped;
      direction = Dir;
      break;
    case 2:
      DecSpeed += 0.005;
      Sped -= 0.01 + DecSpeed;
      if (Sped < 0) {
        Sped = tower::uniform(4, 6);
        Phase = 3;
      }
      speed = Sped;
      direction = Dir;
      break;
    case 3: {
      if (y < 250) depth = -30;
      speeding += 0.04;
      Sped += speeding;
      if (distanceToPoint(FinalX, FinalY) < arrivalDistance) {
        arrive();
        return;
      }
      // Never past the box: a fast coin would swing around it instead of landing.
      const double left = std::hypot(FinalX - x, FinalY - y);
      motionToward(FinalX, FinalY, std::min(Sped, left));
      break;
    }
  }
}

void Coin::arrive() {
  Vegas* v = rt::world().first<Vegas>();
  GoldDraw* gd = rt::world().first<GoldDraw>();
  if (v) {
    if (v->CashSize < 1.5) {
      v->CashSize += 0.15;
      v->CashShrink += 0.055;
      if (gd) gd->restartCoinBump();
    }
    v->arm(Vegas::shrinkMoneyIcon, 5);
    const double boxX = 300 + v->CoinExtraPosX;
    emitParticles(Art().SnameM45, boxX, 50, Art().YellowCircleP);
    if (v->State == Focus::Wait) emitParticles(Art().SnameM45, boxX, 50, Art().CoinTossP, 2);
  }
  if (gd && Co().Aud == 1) {
    playEffectSound("snd_candyCoin" + std::to_string(std::min(gd->candyCoinPitch, coinSoundSteps)));
    gd->candyCoinPitch += 1;
  }
  if (v) v->arm(Vegas::resetCoinPitch, 90);
  destroy();
}
