/*
 * Pops a hint in above floor idd and re-reads the floor's line each step to stay with it.
 * fadeTapHint only arms a timer. Once that timer sets fading_, the step lowers the alpha and
 * destroys the hint at zero.
 */
#include "attack/battle/tap_to_attack_ui.h"

#include <algorithm>

#include "attack/opponent/enemy_tower_controll.h"
#include "presentation/sprite_table.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"

namespace {

constexpr double aboveBaseLine = 50;
constexpr double popStep = 0.085, overshoot = 1.15, undershoot = 0.9, fadeStep = 0.05;
constexpr int fadeAfter = 5;

}  // namespace

void TapToAttackUI::onCreate() {
  depth = -22;
  x = rt::screenMidX;
  sprite_index = spr_tapToAttack;
  image_alpha = 0;
}

void TapToAttackUI::onStep() {
  y = EnemyTowerControll::floorBaseLine(idd) + aboveBaseLine;
  switch (Phase) {
    case 1:
      // From 0, 14 steps reach 1.19 and pass 1.15; four steps down give 0.85, and two more settle
      // at 1.
      Size += popStep;
      if (Size > overshoot) Phase = 2;
      break;
    case 2:
      Size -= popStep;
      if (Size < undershoot) Phase = 3;
      break;
    case 3:
      Size = std::min(Size + popStep, 1.0);
      if (Size >= 1) Phase = 4;
      break;
  }
  if (fading_) {
    image_alpha -= fadeStep;
    if (image_alpha <= 0) destroy();
  } else {
    image_alpha = std::min(image_alpha + popStep, 1.0);
  }
}

void TapToAttackUI::fadeTapHint() {
  // Later calls return here, so repeated strikes cannot restart the delay.
  if (canFade != 1) return;
  canFade = 0;
  arm(startFade, fadeAfter);
}

void TapToAttackUI::onTimer(int slot) {
  if (slot == startFade) fading_ = true;
}

void TapToAttackUI::onDraw(rt::Draw& d) {
  d.sprite(sprite_index, 0, {x, y}, {.scale = {Size, Size}, .alpha = image_alpha});
}
