#pragma once
// A tutorial box over a panel. When the panel closes under it the box fades as if read, so
// none stays over a closed panel, and its hand-off (with any grant) still comes once.
#include "journey/tutorials/tutorial_parent.h"
#include "runtime/core/world.h"

template <class Panel>
class PanelTutorialBox : public TutorialParent {
 public:
  void onStep() override {
    if (Fading == 0 && !panel()) startFade();
  }

 protected:
  static Panel* panel() { return rt::world().first<Panel>(); }
};
