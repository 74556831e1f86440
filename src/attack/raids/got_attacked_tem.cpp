/*
 * Runs the raids panel as three kinds of instance: the panel, its button and one plate per raid.
 * The panel marks the main screen busy on creation, and creates the button and the plates only
 * once it has landed. A tap on the button goes back to the panel through specialID, and closing
 * forgets the raids, saves and removes the children. The main screen is freed when the panel is
 * gone.
 */
#include "attack/raids/got_attacked_tem.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/web_time.h"

namespace {

constexpr double rowX = rt::screenMidX, iconScale = 0.65;
constexpr double starXs[] = {518, 584, 650};

}  // namespace

void GotAttackedTem::onCreate() {
  temParent::onCreate();
  TargetY = restY;
  depth = panelDepth;
  setMainScreenState(Focus::Busy);
  State = Focus::Wait;
}

// The rows are the raids the state holder keeps until the OK. A panel opened bare (the
// developer keys), with none kept, plays out its own count and keeps them the same way.
void GotAttackedTem::onPanelLanded() {
  rt::World& w = rt::world();
  auto* b = w.create<GotAttackedTemButton>(rowX, y, GotAttackedTemButton::buttonDepth);
  b->specialID = id;
  myButton = b->id;
  // Playing raids out changes crowns and cash at once, so the save must follow to store those
  // losses together with the rows.
  if (Co().RaidsToShow < 1 && playOutRaidsToShow(wholeField(GotAttacked_TotalAttackers)) > 0) Co().Saving();
  // Read after the play-out above, so that rows it has just added are included.
  const std::vector<RaidOutcome> raids = raidsToShow();
  for (size_t i = 0; i < raids.size(); ++i) {
    auto* row = w.create<GotAttackedPlate>(rowX, y, GotAttackedPlate::plateDepth);
    row->idd = static_cast<int>(i) + 1;
    row->raid = raids[i];
  }
}

void GotAttackedTem::closePanel() {
  // A tap while the panel still moves, or a second one while it closes, must not forget and save
  // again.
  if (Phase != atRest || State != Focus::Wait) return;
  // This has to precede the save, or the stored count would bring the same rows back at the next
  // start.
  forgetShownRaids();
  Co().Saving();
  rt::World& w = rt::world();
  w.destroyAll<GotAttackedPlate>();
  if (rt::Instance* b = w.find(myButton)) b->destroy();
  myButton = rt::noInstance;
  temParent::closePanel();
}

void GotAttackedTem::onPanelGone() {
  setMainScreenState(Focus::Wait);
  destroy();
}

void GotAttackedTem::onDraw(rt::Draw& d) {
  PopupVeil(d, DarkAlpha, veil::standard);
  d.sprite(spr_gotAttackedTem, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = Alpha});
}

void GotAttackedTemButton::onCreate() {
  sprite_index = spr_gotAttackedTemButton;
  depth = buttonDepth;
  ShownLater::onCreate();
}

void GotAttackedTemButton::onShow() {
  // The height is taken when the button shows: a panel resting at 550 puts it at 844.
  if (const auto* panel = rt::world().find<GotAttackedTem>(specialID)) y = panel->y + belowPanel;
}

void GotAttackedTemButton::onTap() {
  auto* panel = rt::world().find<GotAttackedTem>(specialID);
  if (!visible || !panel || panel->State != Focus::Wait) return;
  bump.press();
  panel->closePanel();
}

void GotAttackedTemButton::onDraw(rt::Draw& d) {
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(bump.size)});
}

void GotAttackedPlate::onCreate() {
  sprite_index = spr_gotAttackedPlate;
  depth = plateDepth;
  ShownLater::onCreate();
}

void GotAttackedPlate::onShow() {
  // The raid is filled in after the plate is created, so the sprite that depends on it is chosen
  // here and not in onCreate.
  sprite_index = raid.defended ? spr_gotAttackedPlateWon : spr_gotAttackedPlate;
  x = rowX;
  // Rows 1, 2 and 3 stand at 400, 550 and 700.
  y = firstY + rowStep * (idd - 1);
}

void GotAttackedPlate::onDraw(rt::Draw& d) {
  if (!visible) return;
  d.sprite(sprite_index, 0, {x, y});
  d.setHalign(rt::HAlign::left);
  d.setFont(Font::font23);
  draw_outline(d, 55, y - 50, raid.name);
  // The sign comes from the result and abs drops the stored one, so -11 crowns do not print as
  // "--11".
  const std::string sign = raid.defended ? "+" : "-";
  draw_outline(d, 115, y, sign + std::to_string(std::abs(raid.crowns)));
  // raidsToShow holds stars to 0..3, which fits the three places in starXs.
  for (int s = 0; s < std::min(raid.stars, shownRaids); ++s)
    d.sprite(spr_hotel1Stars, 0, {starXs[s], y}, {.scale = rt::uniform(iconScale)});
  d.sprite(spr_attackTemCrown, 0, {75, y + 15}, {.scale = rt::uniform(iconScale)});
  d.sprite(spr_mainCashDraw, 0, {205, y + 15}, {.scale = rt::uniform(iconScale)});
  draw_outline(d, 242, y, "-" + tieredText(raid.money.value, raid.money.tier));
}
