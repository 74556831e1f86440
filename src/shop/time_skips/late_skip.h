#pragma once
// A skip video that ended after its countdown had: nothing is left to take off, so neither
// the skip nor its bonus is taken. The video still counts toward the combo, and a toast
// tells the player.
#include "presentation/toasts.h"

class SkipTimerEndedUI : public ToastPop {
 public:
  SkipTimerEndedUI();
};

// The video toward the combo, saved, and the toast.
void skipVideoTooLate();
