/*
 * Shows the combo-bonus popup and opens its chest, driven by two timer slots. popIn steps the size
 * until the popup is fully shown and then creates the button; the button's tap arms
 * openComboBonusChest, whose handler opens the chest and removes the popup. TemAnimationPhase ties
 * this together: it picks the animation step and holds back the text and chest picture until the
 * end.
 */
#include "shop/adverts/congratulations_tem.h"

#include "inventory/chests/chest_kind.h"
#include "inventory/chests/solo_chest_opening.h"
#include "presentation/focus_panel.h"
#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/chests/panels_under_chest.h"
#include "state/achievement_progress.h"
#include "state/controller.h"

namespace {
constexpr double darkAlpha = 0.65, overshoot = 1.15, undershoot = 0.85;
constexpr double reasonDy = -185, chestDy = -75, chestScale = 1.2, gainDy = 25;
}  // namespace

void congratulationsTem::onCreate() {
  // The main screen is made Busy only when no panel under the chest took the state.
  if (!setPanelsUnderChestState(Focus::Busy)) setMainScreenState(Focus::Busy);
  countComboBonusGems();
  Co().Saving();
  arm(popIn, popInFrom);
}

void congratulationsTem::countComboBonusGems() {
  countTowardAchievement(Co().DiamondEarnFromAds, comboBonusAdGems);
}

void congratulationsTem::onTimer(int slot) {
  if (slot == popIn) {
    stepPopIn();
    return;
  }
  if (slot != openComboBonusChest) return;
  // The button arms this slot for 2 frames; the first run adds 1 more and the second opens the
  // chest.
  if (++chestRuns_ < 2) {
    arm(openComboBonusChest, 1);
    return;
  }
  // A Treasure chest, not an advert's: it does not count toward the next combo.
  openChestNow(ChestKind::Treasure, false);
  destroy();
}

// Grows past full size, shrinks below it and settles at it; a phase that ends hands on to
// the next within the same step.
void congratulationsTem::stepPopIn() {
  // At 0.87 a step the sizes drawn are 0.87, 0.87, 0.87 and 1. The second step grows to 1.74 and
  // shrinks back at once, the third shrinks to 0 and grows again, and the fourth passes 1 and is
  // set to it.
  if (TemAnimationPhase < shown) TemAlpha = 1;
  if (TemAnimationPhase == growing) {
    TemSize += temSpeed;
    if (TemSize > overshoot) TemAnimationPhase = shrinking;
  }
  if (TemAnimationPhase == shrinking) {
    TemSize -= temSpeed;
    if (TemSize < undershoot) TemAnimationPhase = settling;
  }
  if (TemAnimationPhase == settling) {
    TemSize += temSpeed;
    if (TemSize > 1) {
      TemSize = 1;
      TemAnimationPhase = shown;
    }
  }
  // popIn is not armed again once the popup is shown, so the button is created a single time.
  if (TemAnimationPhase == shown)
    showComboBonusButton();
  else
    arm(popIn, popInEvery);
}

void congratulationsTem::showComboBonusButton() {
  rt::world().create<bonusAdButton>(bonusAdButton::placeX, bonusAdButton::placeY, bonusAdButton::buttonDepth);
}

void congratulationsTem::onDraw(rt::Draw& d) {
  draw_Black(d, darkAlpha);
  d.sprite(spr_congratulationsTem, 0, {x, y}, {.scale = rt::uniform(TemSize), .alpha = TemAlpha});
  if (TemAnimationPhase != shown) return;
  // Why the bonus came, and what it is.
  d.setHalign(rt::HAlign::center);
  d.setFont(Font::font23);
  draw_outline(d, x, y + reasonDy, comboBonusReason);
  d.sprite(chestKindRow(ChestKind::Treasure).picture, 0, {x, y + chestDy},
           {.scale = rt::uniform(chestScale)});
  d.setFont(Font::font35);
  draw_outline2(d, x, y + gainDy, comboBonusGain, rt::Colour::yellow);
}

void bonusAdButton::onCreate() {
  sprite_index = spr_bonusAdButton;
  image_speed = 0;
}

void bonusAdButton::onStep() {
  x = placeX;
  y = placeY;
}

void bonusAdButton::onTap() {
  if (congratulationsTem* popup = rt::world().first<congratulationsTem>())
    popup->openComboBonusChestIn(openFrames);
  // The button goes with its first tap, so the chest's timer cannot be armed again by another.
  destroy();
}
