/*
 * Hides the icon at creation and places it two frames later, lowered by TheNotchY; a tap opens the
 * shield shop only while the icon shows and the main screen waits.
 */
#include "attack/shields/artifact_icon.h"

#include "attack/shields/artifacts_tem.h"
#include "presentation/focus_panel.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "state/controller.h"

void artifactIcon::onCreate() {
  sprite_index = spr_artifactIcon;
  visible = false;
  depth = iconDepth;
  arm(place, 2);
}

void artifactIcon::onTimer(int slot) {
  if (slot != place) return;
  x = placeX;
  y = placeY + Co().TheNotchY;
  visible = true;
}

void artifactIcon::onTap() {
  if (!visible || !mainScreenWaits()) return;
  rt::world().create<ArtifactsTem>(0, 0, ArtifactsTem::panelDepth);
}
