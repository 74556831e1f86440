/*
 * Keeps a frame around one opponent floor as the tower moves, and scales it with the battle's
 * wobble. While hidden it neither follows nor draws. removeBattlePointers clears every such frame
 * together with the gloves.
 */
#include "journey/tutorials/attack_tutorial_corners.h"

#include "attack/battle/enemy_vegas.h"
#include "attack/opponent/enemy_tower_controll.h"
#include "journey/tutorials/tutorial_glove.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"

namespace {
constexpr double belowTowerBottom = 585;  // that floor's base line + 45
constexpr double xScale = 0.965, yScale = 0.92;
}  // namespace

void AttackTutorialCorners::onCreate() {
  sprite_index = spr_attackTutorialCorners;
  x = cornersX;
  depth = cornersDepth;
  ShownLater::onCreate();
}

// Sets y at once, since onStep leaves it alone while the frame is hidden.
void AttackTutorialCorners::onShow() { onStep(); }

void AttackTutorialCorners::onStep() {
  if (!visible) return;
  // Higher floors have a smaller y, so idd floor heights are subtracted from the tower's current
  // position.
  if (const EnemyTowerControll* h = rt::world().first<EnemyTowerControll>())
    y = h->ActualY + h->ExtraBronzeTemY - belowTowerBottom - h->floorH * idd;
}

void AttackTutorialCorners::onDraw(rt::Draw& d) {
  if (!visible) return;
  const EnemyVegas* battle = rt::world().first<EnemyVegas>();
  const double wobble = battle ? battle->WobbleSize : 1;
  d.sprite(sprite_index, 0, {x, y}, {.scale = {xScale * wobble, yScale * wobble}});
}

void removeBattlePointers() {
  rt::World& w = rt::world();
  w.destroyAll<TutorialGlove>();
  w.destroyAll<AttackTutorialCorners>();
}
