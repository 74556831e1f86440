/*
 * Flies a won star through burst, braking, hover and the way home, as Phases 1 to 4. The
 * motionStep timer drives the movement every two frames, while separate timers start the braking,
 * grow the sprite and end the hover. On landing the star emits SeasonStarLanded and destroys
 * itself.
 */
#include "attack/season_stars/pvp_star_store.h"

#include <algorithm>

#include "attack/season_stars/attack_events.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/controller.h"
#include "tower/common/chance.h"

namespace {
constexpr int stepFrames = 2, brakeAfter = 8, hoverFrames = 60;
constexpr double burstGain = 1.2, brakeLoss = 1.8, homeGain = 2, nearGain = 1;
constexpr double growStep = 0.2, fullSize = 0.8, fadeStep = 0.022;
constexpr double nearBelow = 400, fadeBelow = 200, landBelow = 35;
}  // namespace

void PvPStarStore::onCreate() {
  depth = starDepth;
  sprite_index = spr_seasonFlyingStar;
  FinalY = targetY + Co().TheNotchY;
  dir = tower::uniform(180, 360);
  sped = tower::uniform(10, 22);
  playEffectSound("snd_LampCreate");
  // A first step later than frame 8 finds the star already braking, so it gets no burst.
  arm(motionStep, tower::framesBetween(5, 40));
  arm(beginBrake, brakeAfter);
  arm(grow, stepFrames);
}

void PvPStarStore::onTimer(int slot) {
  switch (slot) {
    case motionStep:
      step();
      // The step may have landed and destroyed the star, which must not be armed again.
      if (!destroyed()) arm(motionStep, stepFrames);
      break;
    case beginBrake:
      if (Phase == 1) Phase = 2;
      break;
    case grow:
      Size = std::min(fullSize, Size + growStep);
      if (Size < fullSize) arm(grow, stepFrames);
      break;
    case endHover: Phase = 4; break;
    default: break;
  }
}

void PvPStarStore::step() {
  switch (Phase) {
    case 1:
      sped += burstGain;
      speed = sped;
      direction = dir;
      break;
    case 2:
      // From 11, six steps bring sped to 0.2, which ends the braking.
      sped -= brakeLoss;
      speed = sped;
      direction = dir;
      if (sped <= 1) {
        // The last small drift goes on through the hover.
        Phase = 3;
        // Only sped is reset, for the flight home; speed keeps its last value.
        sped = 0;
        arm(endHover, hoverFrames);
      }
      break;
    case 4: flyHome(); break;
    default: break;
  }
}

void PvPStarStore::flyHome() {
  sped += homeGain;
  if (y < FinalY + nearBelow) sped += nearGain;
  motionToward(FinalX, FinalY, sped);
  if (y < FinalY + fadeBelow) image_alpha -= fadeStep;
  // Landing is judged by height alone, once the star is less than 35 below its target.
  if (y >= FinalY + landBelow) return;
  playEffectSound("snd_LampStore");
  playEffectSound("snd_pop");
  rt::world().emit(SeasonStarLanded{});
  destroy();
}

void PvPStarStore::onDraw(rt::Draw& d) {
  // Fading can push image_alpha below 0 before landing, so it is floored here.
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = std::max(0.0, image_alpha)});
}
