/*
 * Leads a new player through first play, one box at a time. The greeting's hand-off creates the
 * second box, which waits out a timer and then sends in the marked guest. The first-sale box
 * closes the sequence: it records completion, frees the main screen, places the upgrade pointer
 * and saves.
 */
#include "journey/tutorials/first_play_tutorial.h"

#include "presentation/pointer_arrows.h"
#include "runtime/core/world.h"
#include "state/controller.h"
#include "state/telemetry.h"
#include "tower/floor_panel/upgrade_button.h"
#include "tower/guests/customer.h"
#include "tower/guests/play_controll.h"
#include "tower/guests/tutorial_arrow.h"

namespace {

constexpr double guestDoorX = 87, guestDepth = -33, guestArrowDepth = -23;
// The served-guest box stands higher, clear of the ground floor it points at.
constexpr double servedRaise = 405;

void sendTutorialStep(const char* walkPath, const char* done) {
  scr_walkPath(walkPath);
  scr_fireStoreSend("Tutorials Completed", done);
}

}  // namespace

void StartTutorial1::onCreate() {
  TutorialParent::onCreate();
  depth = firstPlayBoxDepth;
  sendTutorialStep("Tutorial 1, (Hey Boss...)", "1");
  startTextBox(
      "Hey! There you are boss.#Our hotel is built and ready#for its grand opening.#"
      "Everyone has been waiting for you!");
}

void StartTutorial1::handOff() { rt::world().create<StartTutorial2>(0, 0, firstPlayBoxDepth); }

void StartTutorial2::onCreate() {
  TutorialParent::onCreate();
  depth = firstPlayBoxDepth;
  sendTutorialStep("Tutorial 2, (Guest here soon...)", "2");
  startTextBox("Our first guest should be here soon.#I'm so excited! ");
}

void StartTutorial2::handOff() {
  // The box has to outlive its fade for the timer to fire, so it takes over its own removal;
  // onTimer destroys it once the guest has been sent.
  removesItself = true;
  arm(spawnTutorialGuest, guestAfter);
}

void StartTutorial2::onTimer(int slot) {
  // Other slots go on to the base class, whose own timers would otherwise get no answer.
  if (slot != spawnTutorialGuest) return TutorialParent::onTimer(slot);
  bringTutorialGuest();
  destroy();
}

void StartTutorial2::bringTutorialGuest() {
  rt::World& w = rt::world();
  playControll* pc = w.first<playControll>();
  // Without a playControll there is no ticket to give, so no guest is made; onTimer removes the
  // box either way.
  if (!pc) return;
  auto* guest = w.create<Customer>(guestDoorX, 0, guestDepth);
  guest->Tutorial3 = 1;
  guest->ServeID = pc->takeTicket(0);
  guest->x = guestDoorX;  // the left door
  guest->depth = guestDepth;
  // The arrow is tied to this guest by id.
  w.create<TutorialArrow>(guest->x, guest->y, guestArrowDepth)->specialID = guest->id;
}

void StartTutorial3::onCreate() {
  TutorialParent::onCreate();
  depth = firstPlayBoxDepth;
  // Box and text rise by the same 405, so the text keeps its place in the box.
  boxY -= servedRaise;
  textY -= servedRaise;
  sendTutorialStep("Tutorial 3, (Guest getting served...)", "3");
  startTextBox("Look, our first guest is getting served ");
}

void StartTutorial5::onCreate() {
  TutorialParent::onCreate();
  depth = firstPlayBoxDepth;
  sendTutorialStep("Tutorial 4, (Great Our First Sale)", "4");
  startTextBox("Great! Our first sale!");
}

void StartTutorial5::handOff() {
  Controller& c = Co();
  c.CompletedFirstTutorial = 1;
  setMainScreenState(Focus::Wait);
  rt::world().forEach<upgradeButton>([](upgradeButton& b) {
    // idd 0 is the ground floor; the buttons of other floors get no pointer.
    if (b.idd == 0) pointTutorialArrowAt(b, arrowBelow, arrowDepth);
  });
  // Saved last, with the completion mark already set, so the record holds the finished state.
  c.Saving();
}
