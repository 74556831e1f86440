#pragma once
// What tells a construction's gem finish from a renovation's: the screen it sits on, which
// takes the gem button's taps while Wait and is held Busy while the confirm popup is open,
// and the kinds of its gem button, popup and confirm button.
#include "presentation/focus_panel.h"

class FinishGemButton;
class FinishConfirmPopup;
class FinishConfirmButton;

struct FinishOwner {
  bool (*takesTap)();  // the gem button's tap counts
  void (*setState)(Focus);
  FinishGemButton* (*gemButton)();  // nullptr when it has gone
  void (*openPopup)(const FinishGemButton&);
  int popupSprite;
  FinishConfirmButton* (*createConfirmButton)(double x, double y);
};

extern const FinishOwner constructionOwner;  // the play screen
extern const FinishOwner renovationOwner;    // the renovation panel
