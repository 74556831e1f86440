#pragma once
// The electricity icon of the play screen.
#include "runtime/core/instance.h"

// Stand-in: the attack work adds the electricity regeneration, its upgrades panel and the
// red tick; until then it shows nothing.
class ElectricIcon : public rt::Instance {
 public:
  void onDraw(rt::Draw&) override {}
};
