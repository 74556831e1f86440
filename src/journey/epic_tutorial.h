#pragma once
// The gem-upgrade tutorial that follows the second renovation.
#include "presentation/focus_panel.h"
#include "runtime/core/instance.h"

// Stand-in: the tutorial work adds its pages; until then it hands the play screen back at once.
class EpicTutorial : public rt::Instance {
 public:
  void onCreate() override {
    setMainScreenState(Focus::Wait);
    destroy();
  }
  void onDraw(rt::Draw&) override {}
};
