#include "journey/tutorials/electric_attack_tutorial.h"

#include "attack/lobby/enter_your_name_tem.h"
#include "journey/tutorials/electricity_show_arrow.h"
#include "presentation/tutorial_dark.h"
#include "runtime/core/world.h"
#include "state/controller.h"
#include "state/telemetry.h"

void ElectricAttackTutorial::onCreate() {
  TutorialParent::onCreate();
  startBox(place);
}

void ElectricAttackTutorial::handOff() {
  rt::world().create<ElectricAttackTutorial2>(0, 0, ElectricAttackTutorial2::place.depth);
}

void ElectricAttackTutorial2::onCreate() {
  TutorialParent::onCreate();
  scr_fireStoreSend("ElectricityTut2", "");
  startBox(place);
  rt::World& w = rt::world();
  w.create<ElectricityShowArrow>(0, 0, ElectricityShowArrow::arrowDepth);
  w.create<TutorialDark>(0, 0, 0)->depth = darkDepth;
}

// The name panel holds the main screen from here and gives it back when it is gone.
void ElectricAttackTutorial2::handOff() {
  rt::World& w = rt::world();
  w.destroyAll<TutorialDark>();
  w.destroyAll<ElectricityShowArrow>();
  Co().NameAskTutorial = 0;  // the panel saves it
  w.create<EnterYourNameTem>(EnterYourNameTem::homeX, 0, EnterYourNameTem::homeDepth);
}
