/*
 * While its base class's onCreate runs, takeFocus sets both the panel and the main screen Busy;
 * two pages are typed, and the hand-off returns just the panel to Wait.
 */
#include "journey/tutorials/prestige_tutorial.h"

#include "presentation/focus_panel.h"
#include "state/telemetry.h"

void PrestigeTutorial::onCreate() {
  TutorialParent::onCreate();
  depth = boxDepth;
  scr_fireStoreSend("PrestigeTutorialDONE", "");
  startTextBox(page1, page2);
}

void PrestigeTutorial::takeFocus() {
  if (PrestigeTem* p = panel()) p->State = Focus::Busy;
  setMainScreenState(Focus::Busy);
}

void PrestigeTutorial::handOff() {
  if (PrestigeTem* p = panel()) p->State = Focus::Wait;
}
