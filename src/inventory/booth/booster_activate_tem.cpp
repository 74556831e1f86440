/*
 * Runs the question between tapping a booster card and using it. The card's button creates the
 * popup and then fills in specialID and buttonId; once landed, the popup creates its close and
 * confirm buttons, and a confirm goes back to the card's button, which spends the card and closes
 * the popup. The booth panel is set Busy at creation and returned to Wait only when the popup has
 * slid out.
 */
#include "inventory/booth/booster_activate_tem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "inventory/boost_booth_tem.h"
#include "inventory/booth/booster_card_inv.h"
#include "inventory/booth/booth_cards.h"
#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/amount_text.h"
#include "tower/hud/gold_draw.h"

namespace {
constexpr double rayScale = 1.12, badgeScale = 1.32, badgeAbove = 20, durationBelow = 85;

// How long the card runs once activated, in the largest unit that divides it.
std::string durationText(BoosterDuration duration) {
  const double minutes = boosterDuration(duration).minutes;
  struct Unit {
    double minutes;
    const char *one, *many;
  };
  // Largest unit first. The last entry divides any whole number of minutes, so the search always
  // finds one: 120 leaves a rest against 1440 but none against 60, giving "2 hours", and 5760
  // gives "4 days".
  constexpr Unit units[] = {{1440, " day", " days"}, {60, " hour", " hours"}, {1, " min", " min"}};
  const Unit* u =
      std::ranges::find_if(units, [&](const Unit& c) { return std::fmod(minutes, c.minutes) == 0; });
  const double n = minutes / u->minutes;
  return realText(n) + (n == 1 ? u->one : u->many);
}

}  // namespace

void BoosterBoothActivateTem::onCreate() {
  initPanelSlide();
  TargetY = restY;
  depth = popupDepth;
  State = Focus::Wait;
  if (boostBoothTem* panel = rt::world().first<boostBoothTem>()) panel->State = Focus::Busy;
}

void BoosterBoothActivateTem::onPanelLanded() {
  makeCloseButton(closeX, closeY, closeScale);
  auto* b = rt::world().create<ActivateBoosterButton>(
      ActivateBoosterButton::homeX, ActivateBoosterButton::homeY, ActivateBoosterButton::buttonDepth);
  // The opener sets buttonId only after creating the popup, so it is passed on here, at the
  // landing.
  b->buttonId = buttonId;
  confirmButton = b->id;
}

void BoosterBoothActivateTem::closePanel() {
  // The confirm button goes before the slide out starts, so the same card can't be confirmed again
  // on the way.
  destroyHeldInstance(confirmButton);
  temParent::closePanel();
}

void BoosterBoothActivateTem::onPanelGone() {
  if (boostBoothTem* panel = rt::world().first<boostBoothTem>()) panel->State = Focus::Wait;
  destroy();
}

void BoosterBoothActivateTem::onDraw(rt::Draw& d) {
  PopupVeil(d, DarkAlpha, veil::standard);
  d.sprite(spr_boosterBoothActivateTem, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = Alpha});
  const boostCardInv* card = rt::world().find<boostCardInv>(specialID);
  // Once the card is used specialID is cleared, and the popup slides out showing just its veil and
  // frame.
  if (!card) return;
  const GoldDraw* hud = rt::world().first<GoldDraw>();
  const double pulse = hud ? hud->SignSize : 1;
  // Offsets and scales are multiplied by Size so the contents grow and shrink with the frame.
  drawBoosterBadge(d, card->idd, {x, y - badgeAbove * Size}, rayScale * Size, pulse * badgeScale * Size);
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x, y + durationBelow * Size, "Duration: " + durationText(card->duration));
}

void ActivateBoosterButton::onCreate() {
  ShownLater::onCreate();
  sprite_index = spr_activateBoosterButton;
  depth = buttonDepth;
}

void ActivateBoosterButton::onTap() {
  // Looked up by id at the tap: if the card's button is gone by then, nothing is spent.
  if (boostCardButton* b = rt::world().find<boostCardButton>(buttonId)) b->activateBooster();
}
