/*
 * Shows two pictures when a floor earns a star: they wobble in, hold, then float up and fade.
 * After creation a timer starts the wobble, onStep advances it once per frame, and its end arms
 * the hold, whose timer then drives the fade until the message destroys itself. The hold and the
 * fade share one timer slot, so another star simply arms it again instead of creating a second
 * message.
 */
#include "tower/floor_panel/star_messages.h"

#include "presentation/art_suk.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"

namespace {

// The wobble's turning points in tenths: each phase steps until it reaches its bound,
// then takes that frame's step back and hands over to the next.
struct WobbleTurn {
  int step;
  int bound;
};
// Indexed by WobblePhase - 1, so these four entries serve phases 1 to 4.
constexpr WobbleTurn turns[] = {{1, 13}, {-1, 8}, {1, 11}, {-1, 9}};
constexpr int settled = 10;
constexpr double fadeAlpha = 0.0675, spedGrowth = 0.01;

template <class Kind>
void showOrHold() {
  if (Kind* m = rt::world().first<Kind>())
    m->restartMessageHold();
  else
    rt::world().create<Kind>(0, 0, -35);
}

}  // namespace

void StarMessage::onCreate() {
  playEffectSound("snd_achievement");
  // At scale 0 the message can't be seen until its wobble starts.
  WobbleSize = 0;
  depth = -35;
}

void StarMessage::place(int picture, double py, int wobbleDelay) {
  // The qualified name matters: a plain onCreate() would dispatch to the derived class, which
  // calls place again without end.
  StarMessage::onCreate();
  sprite_index = picture;
  x = rt::screenMidX;
  y = py;
  arm(startWobble, wobbleDelay);
}

void IncomeBoostMsg::onCreate() { place(spr_incomeBoostMsg, 245, 2); }
void GemGetMsg::onCreate() { place(spr_gemGetMsg, 345, 25); }

void StarMessage::onTimer(int slot) {
  if (slot == startWobble) {
    wobbling_ = true;
  } else if (slot == fadeStep) {
    fade();
  }
}

void StarMessage::onStep() {
  if (wobbling_) wobble();
}

// Drawn sizes: 0.1 .. 1.2, then 1.2, 1.1, 1.0, 0.9, 0.9, 1.0, 1.0, 1.0: twenty frames.
void StarMessage::wobble() {
  if (WobblePhase <= 4) {
    const WobbleTurn& t = turns[WobblePhase - 1];
    tenths_ += t.step;
    const bool reached = t.step > 0 ? tenths_ >= t.bound : tenths_ <= t.bound;
    // In phase 1 a count of 13 is reached, goes back to 12 and hands over, so 1.3 is never drawn.
    if (reached) {
      tenths_ -= t.step;
      ++WobblePhase;
    }
  }
  if (WobblePhase == 5) {
    if (tenths_ < settled) ++tenths_;
    if (tenths_ >= settled) {
      // The wobble stops before the hold is armed, so the fade timer starts from the settled size.
      wobbling_ = false;
      emitParticles(Art().SnameM36, x, y, Art().RankUpMsgBlendP);
      restartMessageHold();
    }
  }
  WobbleSize = tenths_ / 10.0;
}

// Fifteen steps from full opacity, lifting the message about 60 points.
void StarMessage::fade() {
  image_alpha -= fadeAlpha;
  y -= sped;
  sped += spedInc;
  spedInc += spedGrowth;
  // Steps come two frames apart; after fifteen the opacity is 1 - 15 * 0.0675 = -0.0125, and the
  // message goes.
  if (image_alpha < 0) {
    destroy();
    return;
  }
  arm(fadeStep, 2);
}

void StarMessage::onDraw(rt::Draw& d) {
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(WobbleSize), .alpha = image_alpha});
}

void showStarMessages() {
  showOrHold<IncomeBoostMsg>();
  showOrHold<GemGetMsg>();
}
