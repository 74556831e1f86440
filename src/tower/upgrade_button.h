#pragma once
// The button on every opened floor: it shows the floor's level and business and registers
// itself as its floor's entry of the floor-button registry.
#include "runtime/core/instance.h"

// Stand-in: the floor-upgrade work adds the bundle prices, the affordability glow, the press
// and flash, the tier plate, ascension and epic marks, the tutorials' hooks and the floor
// upgrade panel a tap opens.
class upgradeButton : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  enum Timer { registerButton = 0, followFloor = 1 };
  int idd = 0;  // the floor, set by the creator
  rt::InstanceId ArrowID = rt::noInstance;
};
