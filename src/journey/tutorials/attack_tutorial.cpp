/*
 * Shows and reports the attack box, then adds the darkness around the attack button in the same
 * call.
 */
#include "journey/tutorials/attack_tutorial.h"

#include "journey/tutorials/attack_tutorial_darkness.h"
#include "runtime/core/world.h"
#include "state/telemetry.h"

void AttackTutorial::onCreate() {
  TutorialParent::onCreate();
  scr_walkPath("Attack Tutorial Appeared");
  scr_fireStoreSend("Tutorials Completed", "7 (Attack)");
  startBox(place);
  rt::world().create<AttackTutorialDarkness>(0, 0, AttackTutorialDarkness::darkDepth);
}
