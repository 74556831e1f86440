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
  setMainScreenState("Busy");
  scr_fireStoreSend("Tutorials Completed", "5");
  arm(allowTap, tapsFrom);
}

void FloorClimbTutorial1::onTimer(int slot) {
  if (slot == allowTap) canTap_ = true;
}

void FloorClimbTutorial1::onGlobalTap() {
  if (!canTap_ || destroyed()) return;
  scr_fireStoreSend("Tutorials Completed", "6");
  resumeMainScreenIn(handBackFrames);
  destroy();
}

void FloorClimbTutorial1::onDraw(rt::Draw& d) {
  PopupVeil(d, 1, veil::standard);
  drawSelf(d);
}
