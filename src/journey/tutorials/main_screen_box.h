#pragma once
// A tutorial box over the main screen: it holds the main screen Busy from its creation.
#include "journey/tutorials/tutorial_parent.h"
#include "presentation/focus_panel.h"

class MainScreenBox : public TutorialParent {
 protected:
  void takeFocus() override { setMainScreenState(Focus::Busy); }
};
