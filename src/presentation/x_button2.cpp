/*
 * Looks its panel up by id at each release, so a button whose panel is gone or not in Focus::Wait
 * does nothing.
 */
#include "presentation/x_button2.h"

#include "presentation/focus_panel.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"

void X_Button2::onCreate() {
  sprite_index = spr_closeButton;
  image_index = 0;
  image_speed = 0;
  depth = defaultDepth;  // the creator may set another
}

void X_Button2::onTapRelease() {
  auto* panel = rt::world().find<FocusPanel>(specialID);
  if (panel && panel->State == Focus::Wait) panel->closePanel();
}
