#include "inventory/boosting_booth.h"

#include "presentation/sprite_table.h"
#include "state/controller.h"
#include "tower/play/tower_geometry.h"

void boostingBooth::onCreate() {
  sprite_index = spr_boostingBooth;
  x = roofX;
  depth = -10;
  onStep();
}

// The kiosk stands on the roof, at its left end: the floors' buttons hold the right side.
void boostingBooth::onStep() { y = tower::roofLine(Co().totalFloors[tower::liveHotel]) + standsAtRoof; }
