#pragma once
// The gem-upgrade tutorial that follows the second renovation; at its end the guided walk
// to a free gem upgrade begins.
#include "runtime/core/instance.h"

// Stand-in: the tutorial work adds its two pages; until then it ends at once and starts
// the walk.
class EpicTutorial : public rt::Instance {
 public:
  void onCreate() override;
  void onDraw(rt::Draw&) override {}
};
