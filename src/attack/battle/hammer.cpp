/*
 * Brings the hammer on stage in a fixed order: onStep drives the pop-in, and its last swing arms
 * both the slide and the permission to strike. The floors read canAttack before they accept a tap.
 * The veil and the thunder run on separate timers that re-arm themselves, independent of the
 * pop-in.
 */
#include "attack/battle/hammer.h"

#include <algorithm>

#include "presentation/art_suk.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/controller.h"
#include "tower/common/chance.h"

namespace {

constexpr int hammerPictures[] = {spr_Hammer1, spr_Hammer2, spr_Hammer3, spr_Hammer4, spr_Hammer5};
// The pop-in swings up and down through these sizes by one step a frame and stays at the last.
constexpr double swings[] = {1.25, 0.85, 1.05, 0.95, 1};
// One past the five swings, so swings[WobblePhase - 1] stays in range while popIn runs.
constexpr int settled = 6;
constexpr double popStep = 0.0475;
constexpr int slideAfter = 28, strikesAfter = 35, slideFrames = 2, veilFrames = 2, firstThunder = 5;
constexpr double slideBase = 35, slideKStep = 0.05, slideBottom = 1210, slideBack = 1160, restY = 1140;
constexpr double veilStep = 0.005;
constexpr int settleSparks = 9;
constexpr double settleSparkReach = 100;

}  // namespace

void Hammer::onCreate() {
  depth = -30;
  arm(pickPicture, 2);
  arm(fadeVeil, veilFrames);
  arm(thunder, firstThunder);
}

void Hammer::onStep() {
  Rotation += 2;
  if (WobblePhase < settled) popIn();
}

void Hammer::popIn() {
  const double target = swings[WobblePhase - 1];
  // Odd phases grow and even ones shrink, which must match the order of swings.
  const bool rising = WobblePhase % 2 == 1;
  WobbleSize += rising ? popStep : -popStep;
  if (rising ? WobbleSize < target : WobbleSize > target) return;
  // The overshoot is cut off: 27 steps of 0.0475 reach 1.2825, which becomes 1.25.
  WobbleSize = target;
  if (++WobblePhase < settled) return;
  const ArtSUK& a = Art();
  for (int i = 0; i < settleSparks; ++i)
    emitParticles(a.SnameM33, x + tower::uniform(-settleSparkReach, settleSparkReach),
                  y + tower::uniform(-settleSparkReach, settleSparkReach), a.miniSparksFXP);
  emitParticles(a.SnameM33, x, y, a.MainButtonFlashesP);
  arm(startSlide, slideAfter);
  // This runs beside the slide: canAttack is set 35 frames after settling, without waiting for the
  // slide to end.
  arm(allowStrikes, strikesAfter);
}

void Hammer::slide() {
  const double stepBy = slideBase + slideK;
  slideK += slideKStep;
  if (AnimationPhase == 1) {
    y += stepBy;
    if (y > slideBottom) AnimationPhase = 2;
  } else {
    y -= stepBy;
    // The way back passes 1160 and then snaps to 1140; returning without arming slideStep ends the
    // slide.
    if (y < slideBack) {
      y = restY;
      AnimationPhase = 3;
      return;
    }
  }
  arm(slideStep, slideFrames);
}

void Hammer::onTimer(int slot) {
  switch (slot) {
    // The clamp keeps the index inside the five pictures: a skin of 0 gives the first, 9 the
    // fifth.
    case pickPicture: sprite_index = hammerPictures[std::clamp(int(Co().HammerSkin), 1, 5) - 1]; break;
    case startSlide:
      AnimationPhase = 1;
      slide();
      break;
    case slideStep: slide(); break;
    case allowStrikes: canAttack = 1; break;
    case fadeVeil:
      darkAlpha = std::max(darkAlpha - veilStep, 0.0);
      // From 0.5 in steps of 0.005 every two frames, the veil is gone after about 200 frames.
      if (darkAlpha > 0) arm(fadeVeil, veilFrames);
      break;
    case thunder:
      if (visible) emitParticles(Art().SnameM31, x - 5, y - 40, Art().AroundThundersP);
      arm(thunder, tower::framesBetween(40, 100));
      break;
  }
}

void Hammer::onDraw(rt::Draw& d) {
  if (darkAlpha > 0) {
    d.setColour(rt::Colour::black);
    d.setAlpha(darkAlpha);
    d.rect(0, 0, 720, 1280);
    // Alpha and colour go back to 1 and white so the veil's settings do not carry over to the
    // sprites below.
    d.setAlpha(1);
    d.setColour(rt::Colour::white);
  }
  const double rays = 0.9 * WobbleSize;
  d.sprite(spr_cinemaAds, 0, {x - 15, y - 60}, {.scale = {rays, rays}, .angle = 0.3 * Rotation});
  // There is no picture until pickPicture has fired, two frames after creation.
  if (sprite_index != rt::noSprite) d.sprite(sprite_index, 0, {x, y}, {.scale = {WobbleSize, WobbleSize}});
}
