/*
 * Holds the arrow 110 points above its guest and, once told to fade, thins it out and destroys it.
 */
#include "tower/guests/tutorial_arrow.h"

#include "presentation/sprite_table.h"
#include "runtime/core/world.h"

void TutorialArrow::onCreate() {
  sprite_index = spr_generalArrow;
  ShownLater::onCreate();
}

void TutorialArrow::onStep() {
  // If the guest is gone, the arrow stays at its last place.
  if (const rt::Instance* target = rt::world().find(specialID)) {
    x = target->x;
    y = target->y - 110;
  }
  if (!fading_) return;
  // From full opacity the twelfth step falls below zero and ends it.
  image_alpha -= 0.085;
  if (image_alpha < 0) destroy();
}
