/*
 * Handles the music switch, the store link and the name change of the settings panel. Each tap
 * first asks for a waiting settings panel; the name change then ends later, when the platform's
 * dialog reply arrives.
 */
#include "journey/settings/settings_buttons.h"

#include "attack/lobby/enter_your_name_tem.h"
#include "journey/settings/settings_tem.h"
#include "journey/settings/store_page.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/services/platform.h"
#include "state/controller.h"
#include "state/telemetry.h"

void SettingsMusicButton::onCreate() { showSwitch(); }

void SettingsMusicButton::showSwitch() {
  sprite_index = Co().Aud == 1 ? spr_settingsMusicOn : spr_settingsMusicOff;
}

void SettingsMusicButton::toggleSound() {
  if (!waitingSettingsPanel()) return;
  Controller& c = Co();
  // Any value other than 1 counts as off, so the first tap then turns the sound on.
  const bool on = c.Aud != 1;
  c.Aud = on ? 1 : 0;
  scr_Anal("Settings", on ? "Music On" : "Music Off");
  showSwitch();
  if (on)
    c.scr_gameStartMusic();
  else
    c.stopMusicLoops();
  // Kept at once: a quit right after the tap must not bring the sound back.
  c.writeKeysNow({c.Aud});
}

void SettingsRateButton::onCreate() {
  sprite_index = spr_settingsRateButton;
  ShownLater::onCreate();
}

void SettingsRateButton::openStorePage() {
  if (!visible || !waitingSettingsPanel()) return;
  scr_Anal("Settings", "App Rate/FeedBack");
  openGameStorePage();
}

void ChangeNameButton::onCreate() {
  sprite_index = spr_changeNameButton;
  Name = Co().myName;
}

void ChangeNameButton::askNewName() {
  if (!waitingSettingsPanel()) return;
  TempName = rt::world().platform().dialogs->textPrompt("Name", Name);
}

void ChangeNameButton::applyNewName(const rt::DialogReply& r) {
  // Only a confirmed, non-empty reply to the prompt this button opened gets through.
  if (TempName == 0 || r.id != TempName || !r.status || r.result.empty()) return;
  TempName = 0;
  // Name changes only if the typed name is accepted, so the next prompt offers the accepted one.
  if (takeTypedName(r.result, " (Name Changed)")) Name = r.result;
}
