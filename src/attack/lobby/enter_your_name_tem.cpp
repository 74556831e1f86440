/*
 * Gives the player a name and an icon as soon as the panel is created and saves them, so closing
 * it without a choice still leaves both set. A tap on the name band opens the text dialog, whose
 * reply is matched by id, checked for length, stored, reported and saved. The arrows and the OK
 * button look the panel up in the world; the arrows change its icon and save at once, so OK has
 * nothing left to store and just closes.
 */
#include "attack/lobby/enter_your_name_tem.h"

#include <algorithm>

#include "attack/leaderboard/player_names.h"
#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/utf8_text.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/services/platform.h"
#include "state/controller.h"
#include "state/telemetry.h"

namespace {

EnterYourNameTem* namePanel() { return rt::world().first<EnterYourNameTem>(); }

}  // namespace

// A name of 19 characters passes and one of 20 is too long.
bool playerNameTooLong(const std::string& name) { return rt::characterCount(name) > longestPlayerName; }

int steppedPlayerIcon(int icon, int step) {
  // The remainder of a negative number is negative in C++, so the count is added before the second
  // remainder. Icon 0 stepped by -1 gives -1, then 9; icon 9 stepped by +1 gives 0.
  return ((icon + step) % playerIconCount + playerIconCount) % playerIconCount;
}

void EnterYourNameTem::onCreate() {
  initPanelSlide();
  x = homeX;
  depth = homeDepth;
  TargetY = restY;
  setMainScreenState(Focus::Busy);
  State = Focus::Wait;
  Controller& c = Co();
  Name = guestName();
  // Creating the panel replaces whatever name and icon the controller held, so it must not be
  // opened merely to show them.
  c.myName = Name;
  iconNumber = rt::world().platform().random->roundedRandom(0, playerIconCount - 1);
  c.myIcon = iconNumber;
  refreshNameIcon();
  c.Saving();
}

void EnterYourNameTem::refreshNameIcon() { iconFrame = std::clamp(iconNumber, 0, playerIconCount - 1); }

void EnterYourNameTem::onPanelLanded() {
  makeCloseButton(closeX, y + closeDy);
  rt::World& w = rt::world();
  myOkButton =
      w.create<EnterNameOkButton>(x, y + EnterNameOkButton::panelDy, EnterNameOkButton::homeDepth)->id;
  auto arrow = [&](int number, double ax) {
    auto* a = w.create<myIconChooseArrow>(ax, y + myIconChooseArrow::panelDy, myIconChooseArrow::homeDepth);
    // The number is set after creation, so the arrow can't rely on it in onCreate and picks its
    // side and mirroring in onShow.
    a->number = number;
    return a->id;
  };
  myLeftArrow = arrow(1, myIconChooseArrow::leftX);
  myRightArrow = arrow(2, myIconChooseArrow::rightX);
}

// The whole band of the name opens the dialog, whoever holds the focus.
void EnterYourNameTem::onGlobalTap() {
  const double ty = rt::world().fingerY();
  // The height alone decides, at any x, with both edges 505 and 750 counted as inside.
  if (ty < nameBandTop || ty > nameBandBottom) return;
  pendingRequest = rt::world().platform().dialogs->textPrompt("Name", Name);
}

void EnterYourNameTem::onDialogReply(const rt::DialogReply& r) {
  // Replies to other dialogs fail the id test. A cancelled or empty reply leaves the current name
  // as it was.
  if (pendingRequest == 0 || r.id != pendingRequest || !r.status || r.result.empty()) return;
  pendingRequest = 0;
  acceptName(r.result);
}

bool takeTypedName(const std::string& typed, const std::string& reportNote) {
  rt::Dialogs& dialogs = *rt::world().platform().dialogs;
  // The keyboard is hidden before the length check, so it is gone under the refusal message too.
  dialogs.hideKeyboard();
  if (playerNameTooLong(typed)) {
    dialogs.messageBox("This name is too long");
    return false;
  }
  Controller& c = Co();
  c.myName = typed;
  // The note goes into the report alone; the saved name stays exactly as typed.
  scr_fireStoreSend("PlayerName", typed + reportNote);
  c.Saving();
  return true;
}

void EnterYourNameTem::acceptName(const std::string& typed) {
  // Name is the copy the panel draws. It follows myName only after acceptance, so a refused name
  // doesn't appear on the sheet.
  if (takeTypedName(typed)) Name = typed;
}

void EnterYourNameTem::closePanel() {
  // Taking the id by reference lets the helper clear the field as well, and an instance that is
  // already gone is skipped.
  auto drop = [](rt::InstanceId& b) {
    if (rt::Instance* in = rt::world().find(b)) in->destroy();
    b = rt::noInstance;
  };
  drop(myLeftArrow);
  drop(myRightArrow);
  drop(myOkButton);
  temParent::closePanel();
}

void EnterYourNameTem::onPanelGone() {
  setMainScreenState(Focus::Wait);
  destroy();
}

void EnterYourNameTem::onDraw(rt::Draw& d) {
  PopupVeil(d, DarkAlpha, veil::standard);
  d.sprite(spr_enterYourNameTem, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = Alpha});
  d.setFont(Font::font27);
  d.setHalign(rt::HAlign::center);
  draw_outline2AsTyped(d, x, y + nameDy, Name, rt::Colour::white);
  d.sprite(spr_playerIcons, iconFrame, {x, y + iconDy}, {.alpha = Alpha});
}

void EnterNameOkButton::onCreate() {
  sprite_index = spr_enterNameOkButton;
  ShownLater::onCreate();
}

// Taken whatever the panel's focus.
void EnterNameOkButton::onTap() {
  EnterYourNameTem* panel = namePanel();
  // A tap is ignored while the button is still hidden or when no panel exists.
  if (!visible || !panel) return;
  playEffectSound("snd_tapSound");
  playEffectSound("snd_coinCashInc");
  const ArtSUK& a = Art();
  emitParticles(a.SnameM45, x, y, a.MainButtonFlashesP);
  emitParticles(a.SnameM45, x, y, a.GreenButtonGlowP);
  panel->closePanel();
}

void myIconChooseArrow::onCreate() {
  sprite_index = spr_myIconChooseArrow;
  ShownLater::onCreate();
}

void myIconChooseArrow::onShow() {
  // Arrow 1 stands at 250 with its picture mirrored, arrow 2 at 470 unmirrored.
  x = number == 1 ? leftX : rightX;
  image_xscale = number == 1 ? -1 : 1;
}

void myIconChooseArrow::onTap() {
  EnterYourNameTem* panel = namePanel();
  if (!visible || !panel) return;
  // The panel's number, the saved icon and the drawn frame are three separate values, so a step
  // has to update them together.
  panel->iconNumber = steppedPlayerIcon(panel->iconNumber, number == 1 ? -1 : 1);
  Controller& c = Co();
  c.myIcon = panel->iconNumber;
  c.Saving();
  panel->refreshNameIcon();
}
