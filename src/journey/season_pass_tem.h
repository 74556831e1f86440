#pragma once
// The season pass panel.
#include "presentation/focus_panel.h"

// Stand-in: the season pass work adds its rows, buttons and scrolling; until then a close
// hands the main screen back and removes the panel as the real one does.
class seasonPassTem : public FocusPanel {
 public:
  void closePanel() override {
    resumeMainScreenIn(25);
    destroy();
  }
};
