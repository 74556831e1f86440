/*
 * Throws a coin out of a puff of bubbles, lets the flight base carry it to the money box, and on
 * arrival swells and bumps the box, plays the next coin sound and destroys the coin. The
 * constructor hands the flight's numbers to the base, which calls back here for the burst
 * direction, the homing depth and the arrival.
 */
#include "tower/guests/coin.h"

#include <algorithm>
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
constexpr int coinSoundSteps = 10;
constexpr double frontBelowY = 250, frontDepth = -30;  // over the top bar near the box

constexpr HomingFlight::Flight coinFlight{
    .boxX = 300,
    .boxY = 50,
    .burstMin = 8,
    .burstMax = 16,
    .burstScale = 0.25,
    .brakeAfterMin = 10,
    .brakeAfterMax = 65,
    .burstGain = 0.005,
    .brakeBase = 0.01,
    .brakeGain = 0.005,
    .homingStart = 0.1,
    .homingGain = 0.04,
    .trailLayer = &ArtSUK::SnameM26,
};
}  // namespace

Coin::Coin() : HomingFlight(coinFlight) {}

void Coin::onCreate() {
  sprite_index = spr_goldCoin;
  image_speed = tower::uniform(0.7, 1.5);
  image_xscale = image_yscale = tower::uniform(0.6, 0.85);
  for (int i = 0; i < bubbles; ++i)
    emitParticles(Art().SnameM27, x + tower::uniform(-bubbleSpread, bubbleSpread),
                  y + tower::uniform(-bubbleSpread, bubbleSpread), Art().CoinBubbleP);
  // A coin born below the screen's bottom edge ends before launch, so it leaves bubbles but never
  // reaches the box.
  if (y > 1280) {
    destroy();
    return;
  }
  if (const Vegas* v = rt::world().first<Vegas>()) FinalX = 300 + v->CoinExtraPosX;
  launch();
}

double Coin::burstDirection() { return tower::uniform(200, 340); }

void Coin::onHoming() {
  if (y < frontBelowY) depth = frontDepth;
}

void Coin::arrive() {
  Vegas* v = rt::world().first<Vegas>();
  GoldDraw* gd = rt::world().first<GoldDraw>();
  if (v) {
    // Growth stops once CashSize is at 1.5, so a stream of coins can't push it to 1.65 from here,
    // and such coins don't restart the bump either.
    if (v->CashSize < 1.5) {
      v->CashSize += 0.15;
      v->CashShrink += 0.055;
      if (gd) gd->restartCoinBump();
    }
    v->shrinkMoneyIconIn(5);
    const double boxX = 300 + v->CoinExtraPosX;
    emitParticles(Art().SnameM45, boxX, 50, Art().YellowCircleP);
    if (v->State == Focus::Wait) emitParticles(Art().SnameM45, boxX, 50, Art().CoinTossP, 2);
  }
  if (gd && Co().Aud == 1) {
    // The sound number stops at 10 while the counter runs on, until the reset put off by the last
    // line of each arrival.
    playEffectSound("snd_candyCoin" + std::to_string(std::min(gd->candyCoinPitch, coinSoundSteps)));
    gd->candyCoinPitch += 1;
  }
  if (v) v->resetCoinPitchIn(90);
  destroy();
}
