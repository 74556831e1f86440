/*
 * Creates tutorial boxes from saved flags, world events and timers. Events set a flag or arm a
 * timer, and onTimer creates the box when its delay is over; the lightning tutorial skips the
 * timers and comes straight from checkPendingTutorials. That check runs at creation and again when
 * the offline report has gone.
 */
#include "journey/tutorials/tutorial_controll.h"

#include "journey/tutorials/attack_tutorial.h"
#include "journey/tutorials/electric_attack_tutorial.h"
#include "journey/tutorials/first_play_tutorial.h"
#include "presentation/focus_panel.h"
#include "runtime/core/world.h"
#include "state/controller.h"
#include "tower/common/tower_events.h"
#include "tower/offline/idle_manager.h"
#include "tower/offline/offline_events.h"

void TutorialControll::onCreate() {
  Tutorial1 = Co().CompletedFirstTutorial == 0 ? 1 : 0;
  CanShowTutorial5 = 0;
  SentByIdleMenu = 0;
  rt::World& w = rt::world();
  w.subscribe<AttackRevealed>(
      *this, [this](const AttackRevealed&) { arm(showAttackTutorial, attackTutorialDelay); });
  w.subscribe<TutorialGuestServed>(*this, [this](const TutorialGuestServed&) {
    CanShowTutorial5 = 1;
    arm(showFirstSaleTutorial, firstSaleTutorialDelay);
  });
  w.subscribe<OfflineReportGone>(*this, [this](const OfflineReportGone&) {
    SentByIdleMenu = 1;
    checkPendingTutorials();
  });
  checkPendingTutorials();
  if (Tutorial1 == 1) {
    setMainScreenState(Focus::Busy);
    // First play is polled: the slot re-arms itself with the same delay while an IdleManager
    // exists, and Tutorial1 stays 1 until the box is created.
    arm(startFirstPlayTutorial, firstPlayEvery);
  }
}

void TutorialControll::onTimer(int slot) {
  switch (slot) {
    case startFirstPlayTutorial:
      if (Tutorial1 != 1) break;
      // First play never starts over the offline report.
      if (rt::world().first<IdleManager>()) {
        arm(startFirstPlayTutorial, firstPlayEvery);
      } else {
        Tutorial1 = 0;
        rt::world().create<StartTutorial1>(0, 0, firstPlayBoxDepth);
      }
      Co().Saving();
      break;
    case showAttackTutorial: rt::world().create<AttackTutorial>(0, 0, AttackTutorial::place.depth); break;
    case showFirstSaleTutorial:
      if (CanShowTutorial5 == 1) {
        // Taken back before the box is created, so a further firing adds no second box unless
        // another guest has been served.
        CanShowTutorial5 = 0;
        rt::world().create<StartTutorial5>(0, 0, firstPlayBoxDepth);
      }
      break;
  }
}

void TutorialControll::checkPendingTutorials() {
  Controller& c = Co();
  if (c.FirstLightningTutorial == 0 && c.ElectricAttackTutorialVar == 1) {
    setMainScreenState(Focus::Busy);
    rt::world().create<ElectricAttackTutorial>(0, 0, ElectricAttackTutorial::place.depth);
    // Cleared and saved once the box exists, so the check after the offline report does not open
    // it again.
    c.ElectricAttackTutorialVar = 0;
    c.Saving();
  } else if (SentByIdleMenu == 1) {
    resumeMainScreenIn(idleHandBack);
  }
}
