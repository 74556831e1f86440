/*
 * Shows two picture boxes in a row through one shared onCreate, with the picture, completion mark
 * and text supplied by each constructor. The first box creates the second, and the second gives
 * the main screen back after a short delay.
 */
#include "journey/tutorials/floor_climb_tutorial.h"

#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "state/telemetry.h"

namespace {
constexpr double boxAt = 860, pictureAt = 872;
}  // namespace

void FloorClimbBox::onCreate() {
  TutorialParent::onCreate();
  scr_fireStoreSend("Tutorials Completed", done_);
  startBox({picture_, boxDepth, boxAt, 1, pictureAt, pictureScale, tapDelay, explanation_});
}

FloorClimbTutorial1::FloorClimbTutorial1()
    : FloorClimbBox(spr_floorTutorial1, "5", "Guests now visit the floors above too") {}

// The main screen is not freed here, so it stays held between the two pictures.
void FloorClimbTutorial1::handOff() { rt::world().create<FloorClimbTutorial2>(0, 0, boxDepth); }

FloorClimbTutorial2::FloorClimbTutorial2()
    : FloorClimbBox(spr_floorTutorial2, "6", "Every new floor earns you more cash") {}

void FloorClimbTutorial2::handOff() { resumeMainScreenIn(handBackFrames); }
