/*
 * While visible, the glove keeps a fixed x and works out y from the opponent's tower at every
 * step, so it moves along with the floor; with no tower it keeps its last y.
 */
#include "journey/tutorials/tutorial_glove.h"

#include "attack/opponent/enemy_tower_controll.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "state/telemetry.h"

namespace {
constexpr double belowTowerBottom = 460;  // with the floor's height: floor 1's base line + 170
}  // namespace

void TutorialGlove::onCreate() {
  sprite_index = spr_tutorialGlove;
  image_speed = gloveSpeed;
  depth = gloveDepth;
  scr_walkPath("1st Battle Entered");
  ShownLater::onCreate();
}

void TutorialGlove::onShow() {
  x = gloveX;
  onStep();
}

void TutorialGlove::onStep() {
  if (!visible) return;
  if (const EnemyTowerControll* h = rt::world().first<EnemyTowerControll>())
    y = h->ActualY + h->ExtraBronzeTemY - belowTowerBottom - h->floorH;
}
