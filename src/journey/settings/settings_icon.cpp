/*
 * Places the settings icon, moved down by the notch height, and on a tap while the main screen
 * waits opens SettingsTem on Android or SettingsTemIOS elsewhere, starting at the icon's position.
 */
#include "journey/settings/settings_icon.h"

#include "journey/settings/settings_tem.h"
#include "presentation/focus_panel.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/services/platform.h"
#include "state/controller.h"

void SettingsIcon::onCreate() {
  sprite_index = spr_settingsIcon;
  x = homeX;
  y = homeY + Co().TheNotchY;
  depth = homeDepth;
}

void SettingsIcon::onTap() {
  if (!visible || !mainScreenWaits()) return;
  rt::World& w = rt::world();
  if (w.platform().osKind == rt::osAndroid)
    w.create<SettingsTem>(x, y, SettingsTem::homeDepth);
  else
    w.create<SettingsTemIOS>(x, y, SettingsTem::homeDepth);
}
