/*
 * Holds the main screen behind one picture until a tap. Creation marks the screen Busy and arms a
 * timer, and taps count only after that timer fires, so an early touch cannot close the picture
 * unseen. The accepted tap reports, schedules the hand-back and destroys the box.
 */
#include "journey/floor_climb_tutorial.h"

#include "presentation/focus_panel.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "runtime/draw/draw.h"
#include "state/telemetry.h"

void FloorClimbTutorial1::onCreate() {
  sprite_index = spr_floorClimbTutorial;
  x = 360;
  y = 640;
  depth = -55;
  setMainScreenState(Focus::Busy);
  scr_fireStoreSend("Tutorials Completed", "5");
  arm(allowTap, tapsFrom);
}

void FloorClimbTutorial1::onTimer(int slot) {
  if (slot == allowTap) canTap_ = true;
}

void FloorClimbTutorial1::onGlobalTap() {
  // The destroyed() test keeps a second tap from reporting and handing back twice.
  if (!canTap_ || destroyed()) return;
  scr_fireStoreSend("Tutorials Completed", "6");
  resumeMainScreenIn(handBackFrames);
  destroy();
}

// The picture shows what it teaches: a guest pays on the ground floor and climbs to the
// floor above, where it pays again.
void FloorClimbTutorial1::onDraw(rt::Draw& d) {
  PopupVeil(d, 1, veil::standard);
  drawSelf(d);
  constexpr double roomScale = 0.38, roomX = 300;
  const double upper = y - 20, lower = y + 75;  // room centres
  // The two products leave 38 * 0.38 = 14.44: with y at 640 the upper room's centre is 620 and its
  // sprite goes at 634.44.
  d.sprite(spr_floorInterior1, 0, {roomX, upper + 145 * roomScale - 107 * roomScale},
           {.scale = rt::uniform(roomScale)});
  d.sprite(spr_floorInterior0, 0, {roomX, lower + 145 * roomScale - 107 * roomScale},
           {.scale = rt::uniform(roomScale)});
  d.sprite(spr_Customer3, 0, {roomX + 60, lower + 8}, {.scale = rt::uniform(0.55)});
  d.sprite(spr_Customer3, 0, {roomX + 60, upper + 8}, {.scale = rt::uniform(0.55), .alpha = 0.55});
  d.sprite(spr_upgradeArrow, 0, {roomX + 150, y + 28}, {.scale = {0.9, -0.9}});
  d.sprite(spr_coinIcon, 0, {roomX + 230, upper}, {.scale = rt::uniform(1.1)});
  d.sprite(spr_coinIcon, 0, {roomX + 230, lower}, {.scale = rt::uniform(1.1)});
}
