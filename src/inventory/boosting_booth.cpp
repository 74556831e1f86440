#include "inventory/boosting_booth.h"

#include "presentation/sprite_table.h"
#include "tower/tower_geometry.h"

void boostingBooth::onCreate() {
  sprite_index = spr_boostingBooth;
  x = 620;
  depth = -10;
  onStep();
}

void boostingBooth::onStep() { y = tower::floorBaseLine(0) + 200; }
