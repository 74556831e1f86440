#pragma once
// The build tab on the first empty floor slot of the tower.
#include "runtime/core/instance.h"

// Stand-in: the floor-building work adds its price, the build window a tap opens and the
// construction countdown; until then the tab stands on its slot.
class greenBuildTab : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override;
  int idd = 0;  // the floor slot, set by the creator
};
