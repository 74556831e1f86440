/*
 * Plays a bolt's life in three stages. Creation fires the flash, the shake and the sound and arms
 * the fade; the first end of the animation swaps in a still picture, emits the impact and starts
 * the blinking; the fade timer then sets a flag on which each step lowers the alpha until the bolt
 * destroys itself. The fade is timed from creation, not from the landing.
 */
#include "attack/battle/electric_strike.h"

#include "attack/opponent/enemy_tower_controll.h"
#include "presentation/art_suk.h"
#include "presentation/screen_shake.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/draw/view.h"

namespace {

constexpr double aboveBaseLine = 145, flashAboveBaseLine = 123;
constexpr double shake = 5;
constexpr int blinkAfter = 5, blinkFrames = 20, fadeAfter = 35;
// From an alpha of 1 the sixth step reaches -0.05, below zero, and the bolt goes.
constexpr double fadeStep = 0.175;
constexpr int lastFrame = 3;

}  // namespace

void ElectricStrike::onCreate() {
  depth = -35;
  sprite_index = spr_electricStrike;
  image_speed = 1.5;
  const ArtSUK& a = Art();
  emitParticles(a.SnameM36, x, y, a.ActualLightningFXP);
  emitParticles(a.SnameM45, rt::screenMidX, 640, a.ElectricScreenP);
  addScreenShake(shake);
  playEffectSound("snd_thunderStruck");
  arm(startFade, fadeAfter);
}

void ElectricStrike::onStep() {
  // Taken anew from the floor's base line each frame, so the bolt stays on its floor if that line
  // moves; idd must therefore be set before the first step.
  y = EnemyTowerControll::floorBaseLine(idd) + aboveBaseLine;
  if (!fading_) return;
  image_alpha -= fadeStep;
  if (image_alpha < 0) destroy();
}

void ElectricStrike::onAnimationEnd() {
  // The animation can end more than once, and the impact must play only the first time.
  if (landed_) return;
  landed_ = true;
  const ArtSUK& a = Art();
  emitParticles(a.SnameM36, x, y, a.ImpactFlareFXP);
  sprite_index = spr_electricStrike2_Final;
  image_index = lastFrame;
  // Stops the new sprite on its last frame, which would otherwise go on animating.
  image_speed = 0;
  emitParticles(a.SnameM36, x, y, a.FinalElectricStrikeP);
  emitParticles(a.SnameM36, rt::screenMidX, EnemyTowerControll::floorBaseLine(idd) + flashAboveBaseLine,
                a.ElectricFloorFlashP);
  arm(startBlink, blinkAfter);
}

void ElectricStrike::onTimer(int slot) {
  switch (slot) {
    // The first toggle comes 5 frames after landing, the following ones every 20, since both slots
    // arm only blink.
    case startBlink:
    case blink:
      visible = !visible;
      arm(blink, blinkFrames);
      break;
    case startFade: fading_ = true; break;
  }
}
