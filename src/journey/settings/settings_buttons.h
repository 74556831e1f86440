#pragma once
// The settings panel's buttons; each acts only while the panel takes taps.
#include <string>

#include "presentation/shown_later.h"

class SettingsMusicButton : public rt::Instance {
 public:
  static constexpr double homeDepth = -41;
  void onCreate() override;
  void onTap() override { toggleSound(); }
  // Music and every effect on or off together; the choice is saved at once.
  void toggleSound();
  void showSwitch();  // the picture of the switch as it stands
};

class SettingsRateButton : public ShownLater {
 public:
  static constexpr double homeDepth = -41;
  void onCreate() override;
  void onTap() override { openStorePage(); }
  void openStorePage();
};

class ChangeNameButton : public rt::Instance {
 public:
  static constexpr double homeDepth = -41;
  void onCreate() override;
  void onTap() override { askNewName(); }
  void onDialogReply(const rt::DialogReply& r) override { applyNewName(r); }
  void askNewName();
  void applyNewName(const rt::DialogReply& r);

  std::string Name;  // offered as the prompt's text
  int TempName = 0;  // the open prompt's id; 0 when none is open
};
