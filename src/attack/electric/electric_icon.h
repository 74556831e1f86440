#pragma once
// The electricity icon of the play screen. It refills electricity toward its limit while
// the play screen runs, and once five battles have been fought it shows itself, flags an
// affordable upgrade with a red tick and opens the electricity upgrades panel.
#include "runtime/core/instance.h"

class ElectricIcon : public rt::Instance {
 public:
  static constexpr double placeX = 470, placeY = 1210, iconDepth = -28;
  static constexpr double badgeDX = 32, badgeDY = -50;
  static constexpr int stepFrames = 60, badgeFirstFrames = 5, badgeEveryFrames = 240;
  static constexpr int battlesToShow = 5, beginnerBattles = 2;
  static constexpr double beginnerFactor = 5;

  void onCreate() override;
  void onTimer(int slot) override;
  void onTap() override;
  void onDraw(rt::Draw& d) override;
  void onDestroy() override;

  enum Timer { regenElectricity = 0, refreshElectricRedTick = 2 };
  static constexpr rt::TimerSlots timers =
      rt::Instance::timers.with({regenElectricity, refreshElectricRedTick});
  void refreshElectricRedTickIn(int frames) { arm(refreshElectricRedTick, frames); }
  void regenElectricityIn(int frames) { arm(regenElectricity, frames); }

  // One second's refill; at the limit it stops until the limit grows or Play starts again.
  void regenStep();
  void refreshRedTick();

  rt::InstanceId ArrowID = rt::noInstance;    // its pointer while the panel was never opened
  rt::InstanceId redTickID = rt::noInstance;  // its red badge
};

// The electricity one refill step adds now.
double electricityPerStep();
