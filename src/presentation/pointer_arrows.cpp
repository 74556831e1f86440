/*
 * Places and moves the pointer arrows. ShownLater hides each one at creation and calls onShow two
 * frames later, so the creator must have set the target id by then. Targets are looked up by id at
 * each use instead of being held by pointer, so a vanished one is noticed. After showing, position
 * is kept up by onStep or by a timer that re-arms itself.
 */
#include "presentation/pointer_arrows.h"

#include "presentation/art_suk.h"
#include "presentation/close_enough.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"

namespace {
constexpr double fallFrom = 700, restAbove = 80;
constexpr double fallGain = 0.025, fadeIn = 0.0125, shrinkStep = 0.1, smallest = 0.3;
constexpr int flashEvery = 90;
constexpr double generalAbove = 50;
constexpr double epicAbove = 80;
constexpr double gemsTabX = 455, gemsTabY = 475, gemButtonX = 590, gemButtonY = 805;
}  // namespace

void TutorialSArrow::onCreate() {
  sprite_index = spr_pointerArrow;
  image_speed = 0;
  image_alpha = 0.5;
  depth = defaultDepth;  // the creator may set another
  ShownLater::onCreate();
}

void TutorialSArrow::onShow() {
  rt::Instance* target = rt::world().find(specialID);
  if (!target) return destroy();
  x = target->x;
  y = target->y - fallFrom;
  Phase = falling;
}

void TutorialSArrow::onTimer(int slot) {
  if (slot == flash) {
    emitParticles(Art().SnameM25, x, y, Art().TutorialArrowFlashP);
    arm(flash, flashEvery);
  } else {
    // The show slot must reach the base class, or the arrow would stay hidden.
    ShownLater::onTimer(slot);
  }
}

void TutorialSArrow::onStep() {
  if (Phase == waiting) return;
  rt::Instance* target = rt::world().find(specialID);
  if (!target) return destroy();  // its target vanished without removing it
  // From 0.5 the arrow is opaque after 40 frames; Size goes from 2 to about 0.3 in 17.
  if (fuzzy::below(image_alpha, 1)) image_alpha += fadeIn;
  if (fuzzy::above(Size, smallest)) Size -= shrinkStep;
  if (Phase == falling) {
    sped += fallGain;
    y += sped;
    // The fall covers 620 points at just over 40 a frame, so it lands on the 16th step at about
    // 643. The overshoot is taken back here.
    if (y > target->y - restAbove) {
      y = target->y - restAbove;
      Phase = following;
      arm(flash, 1);
    }
  } else {
    x = target->x;
    y = target->y - restAbove;
  }
}

void TutorialSArrow::onDraw(rt::Draw& d) {
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = image_alpha});
}

void GeneralArrow::onCreate() {
  sprite_index = spr_generalArrow;
  image_speed = 0;
  depth = defaultDepth;  // the creator may set another
  ShownLater::onCreate();
}

void GeneralArrow::onShow() {
  visible = canGetVisible == 1;
  arm(follow, 1);
}

void GeneralArrow::onTimer(int slot) {
  if (slot != follow) return ShownLater::onTimer(slot);
  if (rt::Instance* b = rt::world().find(ButtonID)) {
    x = b->x + ExtraX;
    y = b->y - generalAbove + ExtraY;
  }
  // Re-arming even without a button lets the arrow pick up one that appears later.
  arm(follow, 1);
}

void EpicTutorialArrow::onCreate() {
  sprite_index = spr_epicTutorialArrow;
  image_speed = 0.5;
  depth = defaultDepth;
  ShownLater::onCreate();
}

void EpicTutorialArrow::onStep() {
  switch (idd) {
    case onButton:
      if (const rt::Instance* b = rt::world().find(specialID)) {
        x = b->x;
        y = b->y - epicAbove;
      }
      break;
    case onGemsTab:
      x = gemsTabX;
      y = gemsTabY;
      break;
    case onGemButton:
      x = gemButtonX;
      y = gemButtonY;
      break;
    default: break;
  }
}
