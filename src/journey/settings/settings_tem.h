#pragma once
// The settings panel: the sound switch, the store page for rating and feedback and, on
// every system but Android, the name change. SettingsTem is the Android panel,
// SettingsTemIOS the taller one of the other systems.
#include "presentation/tem_parent.h"

// Where a panel's picture, close button and buttons stand; nameY 0: no name button.
struct SettingsLayout {
  int picture;
  double closeX, closeY;
  double soundY, rateY, nameY;
};

class SettingsTem : public temParent {
 public:
  static constexpr double restY = 550, homeDepth = -40, buttonX = 477, closeScale = 0.835;
  static constexpr double labelX = 180;  // the left edge of the row captions

  void onCreate() override;
  void onDraw(rt::Draw& d) override;
  void onPanelLanded() override;
  void closePanel() override;
  void onPanelGone() override;

  virtual const SettingsLayout& layout() const;
  static constexpr int handBackFrames = 10;

 private:
  rt::InstanceId buttons_[3] = {rt::noInstance, rt::noInstance, rt::noInstance};
};

class SettingsTemIOS : public SettingsTem {
 public:
  const SettingsLayout& layout() const override;
};

// The panel a settings button acts for, while that panel takes taps; else null.
SettingsTem* waitingSettingsPanel();
