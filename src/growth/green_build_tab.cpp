/*
 * Resets the tab's y every step from its floor's base line, plus 140.
 */
#include "growth/green_build_tab.h"

#include "presentation/sprite_table.h"
#include "tower/tower_geometry.h"

void greenBuildTab::onCreate() {
  sprite_index = spr_greenBuildTab;
  x = 360;
  depth = -26;
}

void greenBuildTab::onStep() { y = tower::floorBaseLine(idd) + 140; }
