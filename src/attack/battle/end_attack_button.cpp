#include "attack/battle/end_attack_button.h"

#include "presentation/sprite_table.h"
#include "runtime/core/world.h"

void EndAttackButton::onCreate() {
  sprite_index = spr_endAttackButton;
  x = 100;
  y = 1110;
  image_xscale = image_yscale = 0.9;
  depth = -25;
}

// No focus test and no sound: leaving is always allowed until the first strike removes it.
void EndAttackButton::onTap() { rt::world().changeScene("Play"); }
