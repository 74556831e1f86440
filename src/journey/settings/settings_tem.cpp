/*
 * Runs the settings panel from slide-in to removal. Creation takes the main screen and starts the
 * slide, landing builds the buttons, closing removes the row buttons before the panel leaves, and
 * the main screen is handed back once it is gone. Both panels share this code and differ just in
 * the table that the virtual layout() returns.
 */
#include "journey/settings/settings_tem.h"

#include "journey/settings/settings_buttons.h"
#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"

namespace {

const SettingsLayout androidLayout{spr_settingsTem, 525, 389, 521, 650, 0};
const SettingsLayout otherLayout{spr_settingsTemIOS, 533, 287, 408, 533, 656};
constexpr double captionRise = 16;  // text hangs from its y: this centres it on the row

}  // namespace

const SettingsLayout& SettingsTem::layout() const { return androidLayout; }
const SettingsLayout& SettingsTemIOS::layout() const { return otherLayout; }

// Gives the panel only when it both waits for taps and is at rest, so a caller gets null while it
// is still sliding or already closing.
SettingsTem* waitingSettingsPanel() {
  SettingsTem* panel = rt::world().first<SettingsTem>();
  return panel && panel->State == Focus::Wait && panel->Phase == temParent::atRest ? panel : nullptr;
}

void SettingsTem::onCreate() {
  initPanelSlide();
  setMainScreenState(Focus::Busy);
  State = Focus::Wait;
  TargetY = restY;
  depth = homeDepth;
}

void SettingsTem::onPanelLanded() {
  const SettingsLayout& l = layout();
  makeCloseButton(l.closeX, l.closeY, closeScale);
  rt::World& w = rt::world();
  // The buttons are kept by id, so closePanel can look each one up again and skip one that is no
  // longer found.
  buttons_[0] = w.create<SettingsMusicButton>(buttonX, l.soundY, SettingsMusicButton::homeDepth)->id;
  buttons_[1] = w.create<SettingsRateButton>(buttonX, l.rateY, SettingsRateButton::homeDepth)->id;
  if (l.nameY != 0)
    buttons_[2] = w.create<ChangeNameButton>(buttonX, l.nameY, ChangeNameButton::homeDepth)->id;
}

void SettingsTem::closePanel() {
  // Relies on the order of the phases: from exitRequested on, a further call does nothing.
  if (Phase >= exitRequested) return;
  for (rt::InstanceId& b : buttons_) {
    if (rt::Instance* in = rt::world().find(b)) in->destroy();
    b = rt::noInstance;
  }
  temParent::closePanel();
}

void SettingsTem::onPanelGone() {
  resumeMainScreenIn(handBackFrames);
  destroy();
}

void SettingsTem::onDraw(rt::Draw& d) {
  PopupVeil(d, DarkAlpha, veil::standard);
  const SettingsLayout& l = layout();
  d.sprite(l.picture, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = Alpha});
  if (Phase != atRest) return;
  // The captions of the rows, beside their buttons.
  d.setFont(Font::font27);
  d.setHalign(rt::HAlign::left);
  // The rows are laid out for a panel at restY, so the captions shift with y. At rest dy is -16,
  // which puts the Android "Sound" caption at 521 - 16 = 505.
  const double dy = y - restY - captionRise;
  draw_outline2(d, labelX, l.soundY + dy, "Sound", rt::Colour::white);
  draw_outline2(d, labelX, l.rateY + dy, "Rate Us", rt::Colour::white);
  if (l.nameY != 0) draw_outline2(d, labelX, l.nameY + dy, "Your Name", rt::Colour::white);
  // Centred again so that later drawing does not inherit the captions' left alignment.
  d.setHalign(rt::HAlign::center);
}
