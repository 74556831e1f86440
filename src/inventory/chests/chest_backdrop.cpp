/*
 * Keeps timer loops and a per-frame alpha pulse running behind a chest screen, and gives the
 * screen helpers to draw the veil and the star rings. The fade loop ends once it is dark enough,
 * while the coin, shockwave and shine loops rearm themselves for as long as the instance lives.
 * The screen supplies the emission spots by reference, so they must outlive it.
 */
#include "inventory/chests/chest_backdrop.h"

#include "presentation/close_enough.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/window/shop_buttons.h"
#include "tower/common/chance.h"
#include "tower/hud/gold_draw.h"

namespace {
constexpr double darkStep = 0.05, darkest = 0.8;
constexpr int darkFrames = 3, shockwaveFrames = 50;
constexpr double coinLeft = 35, coinRight = 685, coinTop = -20;
constexpr double pulseStep = 0.025, pulseLow = 0.15, pulseStep2 = 0.05, pulseLow2 = 0.16;
constexpr double innerRing = 1.1, outerRing = 1.5, outerRingAlpha = 0.75;

// One alpha between low and 1: up by step to 1, then down until below low.
void pulse(double& alpha, int& phase, double step, double low, int rising, int falling) {
  // Falling ends at the first value under low, not at low itself: from 1 in steps of 0.05,
  // seventeen steps reach 0.15, the first below 0.16.
  if (phase == rising) {
    alpha += step;
    if (alpha >= 1) {
      alpha = 1;
      phase = falling;
    }
  } else {
    alpha -= step;
    if (alpha < low) phase = rising;
  }
}
}  // namespace

RayAngles sharedRayAngles() {
  const ShopButton* shop = rt::world().first<ShopButton>();
  return shop ? RayAngles{shop->rot, shop->rot2} : RayAngles{};
}

double sharedPulse() {
  const GoldDraw* gd = rt::world().first<GoldDraw>();
  return gd ? gd->SignSize : 1;
}

void ChestBackdrop::onCreate() {
  // A screen overriding this must still call it, or none of these loops starts.
  for (int slot : {fadeInChestBackdrop, coinRain, shockwave, shines}) arm(slot, 1);
}

void ChestBackdrop::onStep() {
  pulse(orbitAlpha, orbitPhase, pulseStep, pulseLow, rising, falling);
  pulse(orbitAlpha2, orbitPhase2, pulseStep2, pulseLow2, rising, falling);
}

void ChestBackdrop::onTimer(int slot) {
  ArtSUK& art = Art();
  switch (slot) {
    case fadeInChestBackdrop:
      darkAlpha += darkStep;
      // Sixteen steps of 0.05 reach 0.8; after that the timer is left unarmed and the darkness
      // stays.
      if (fuzzy::below(darkAlpha, darkest)) arm(fadeInChestBackdrop, darkFrames);
      break;
    case coinRain:
      emitParticles(art.SnameM54, tower::uniform(coinLeft, coinRight), coinTop, art.CoinFallAboveP);
      arm(coinRain, tower::framesBetween(20, 45));
      break;
    case shockwave:
      emitParticles(art.*spots_.shockwaveLayer, spots_.shockwave.x, spots_.shockwave.y,
                    art.ChestShockwaveFXP);
      arm(shockwave, shockwaveFrames);
      break;
    case shines:
      emitParticles(art.*spots_.shinesLayer, spots_.shines.x, spots_.shines.y, art.ShinesApartFXP, 2);
      arm(shines, tower::framesBetween(4, 13));
      break;
    default: break;
  }
}

void ChestBackdrop::drawVeil(rt::Draw& d) const { PopupVeil(d, darkAlpha, veil::chestOpening); }

void ChestBackdrop::drawStarRings(rt::Draw& d, rt::Point centre) const {
  // Halving the shared angles turns the rings at half their rate; without the shop button both
  // rings stay at angle 0.
  const RayAngles r = sharedRayAngles();
  d.sprite(spr_orbitStars, 0, centre,
           {.scale = rt::uniform(innerRing), .angle = r.rot / 2, .alpha = orbitAlpha});
  d.sprite(spr_orbitStars, 0, centre,
           {.scale = rt::uniform(outerRing), .angle = r.rot2 / 2, .alpha = outerRingAlpha * orbitAlpha});
}
