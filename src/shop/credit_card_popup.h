#pragma once
// The gold credit card offer popup.
#include "presentation/focus_panel.h"

// Stand-in: the shop work adds the offer, its purchase and its slide; until then a close
// removes it at once, handing the main screen back unless it is to go without a trace.
class CreditCardPopUp : public FocusPanel {
 public:
  double BrutalDestroy = 0;  // 1: gone at once, no hand-back
  void closePanel() override {
    if (BrutalDestroy != 1) resumeMainScreenIn(30);
    destroy();
  }
};
