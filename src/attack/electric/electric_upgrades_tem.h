#pragma once
// The electricity upgrades panel: shown at once over the play screen, it holds the three
// money upgrades of electricity (regeneration, limit, lightning damage with the hammer).
#include "presentation/focus_panel.h"
#include "runtime/draw/view.h"

class ElectricUpgradesTem : public FocusPanel {
 public:
  static constexpr double panelDepth = -37;
  static constexpr double closeX = 650, closeY = 200;
  static constexpr double plateX = rt::screenMidX, plateY = 597;
  static constexpr int buildFrames = 2, handBackFrames = 15, redTickFrames = 2;

  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;
  void closePanel() override;

  enum Timer { buildPanel = 0 };
  static constexpr rt::TimerSlots timers = FocusPanel::timers.with({buildPanel});

  rt::InstanceId XButton = rt::noInstance;

 private:
  bool built_ = false;  // the buttons stand and the backdrop is stamped every frame
};

// The open panel, or nullptr; and whether it takes taps.
ElectricUpgradesTem* electricUpgradesPanel();
bool electricUpgradesPanelWaits();
