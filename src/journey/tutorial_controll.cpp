/*
 * Starts and ends first play and settles what follows the later tutorials. If first play is not
 * completed, creation holds the main screen and arms a timer that sends in a marked guest. The
 * sale timer ends first play once CanShowTutorial5 is set.
 */
#include "journey/tutorial_controll.h"

#include "attack/enter_your_name_tem.h"
#include "presentation/focus_panel.h"
#include "runtime/core/world.h"
#include "state/controller.h"
#include "tower/guests/customer.h"
#include "tower/guests/play_controll.h"
#include "tower/guests/tutorial_arrow.h"
#include "tower/offline/idle_manager.h"

void TutorialControll::onCreate() {
  Tutorial1 = Co().CompletedFirstTutorial == 0 ? 1 : 0;
  CanShowTutorial5 = 0;
  SentByIdleMenu = 0;
  if (Tutorial1 == 1) {
    setMainScreenState(Focus::Busy);
    arm(startFirstPlayTutorial, 100);
  }
}

void TutorialControll::onTimer(int slot) {
  switch (slot) {
    case startFirstPlayTutorial:
      if (Tutorial1 != 1) break;
      // While an IdleManager exists the start is put off by another 100 frames; Tutorial1 stays 1,
      // so the next firing tries again.
      if (rt::world().first<IdleManager>()) {
        arm(startFirstPlayTutorial, 100);
      } else {
        Tutorial1 = 0;
        spawnTutorialGuest();
      }
      Co().Saving();
      break;
    case showAttackTutorial: resumeMainScreenIn(1); break;
    case showFirstSaleTutorial:
      if (CanShowTutorial5 == 1) {
        // Cleared before first play ends, so a repeated firing does nothing.
        CanShowTutorial5 = 0;
        endFirstPlay();
      }
      break;
  }
}

void TutorialControll::checkPendingTutorials() {
  Controller& c = Co();
  // The name panel goes first, and its flag is cleared so that it comes once. Only without it does
  // a call from the offline panel free the main screen, after 30 frames.
  if (c.FirstLightningTutorial == 0 && c.ElectricAttackTutorialVar == 1) {
    c.ElectricAttackTutorialVar = 0;
    c.NameAskTutorial = 0;
    // The name panel follows the electricity boxes; it holds the main screen and saves.
    rt::world().create<EnterYourNameTem>(EnterYourNameTem::homeX, 0, EnterYourNameTem::homeDepth);
  } else if (SentByIdleMenu == 1) {
    resumeMainScreenIn(30);
  }
}

void TutorialControll::spawnTutorialGuest() {
  rt::World& w = rt::world();
  playControll* pc = w.first<playControll>();
  if (!pc) return;
  auto* guest = w.create<Customer>(87, 0, -33);
  guest->Tutorial3 = 1;
  guest->ServeID = pc->takeTicket(0);
  guest->x = 87;
  guest->depth = -33;
  w.create<TutorialArrow>(guest->x, guest->y, -23)->specialID = guest->id;
}

void TutorialControll::endFirstPlay() {
  Controller& c = Co();
  // Set before the save, because onCreate starts first play again while this is 0.
  c.CompletedFirstTutorial = 1;
  setMainScreenState(Focus::Wait);
  c.Saving();
}
