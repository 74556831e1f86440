/*
 * Runs the popup as a phase machine advanced once per step: in to rest, where it stays until
 * closePanel, then out. onPanelLanded is the place to call makeCloseButton, which links button and
 * panel by their ids. closePanel destroys that button through myXButton, and onPanelGone ends the
 * instance.
 */
#include "presentation/tem_parent.h"

#include "presentation/close_enough.h"
#include "presentation/sound.h"
#include "presentation/x_button2.h"
#include "runtime/core/world.h"
#include "runtime/draw/view.h"

namespace {
constexpr double startX = rt::screenMidX, startY = -500, defaultDepth = -35;
constexpr double alphaStep = 0.045, sizeStep = 0.03, speedGain = 0.2, veilStep = 0.1;
constexpr double fallGain = 0.225, goneBelow = 1500;
}  // namespace

void temParent::initPanelSlide() {
  x = startX;
  y = startY;
  TargetY = 550;
  sped = startSped = 70;
  CurrentlyMoving = 0;
  Recoil = 100;
  Phase = drop;
  Alpha = 0;
  Size = 0.5;
  DarkAlpha = 0;
  depth = defaultDepth;
  State = Focus::Wait;
  playEffectSound("snd_comeIn");
}

void temParent::stepPanelSlide() {
  if (fuzzy::below(Alpha, 1)) Alpha += alphaStep;
  if (fuzzy::below(Size, 1)) Size += sizeStep;
  if (CurrentlyMoving == 1) sped += speedGain;
  if (fuzzy::below(DarkAlpha, 1)) DarkAlpha += veilStep;

  // The phases are separate ifs in running order, so a phase set here already moves the panel in
  // the same step. With the defaults y runs from -500 to 600, back to about 517, then to 550.
  if (Phase == drop) {
    CurrentlyMoving = 1;
    y += sped;
    if (y > TargetY + Recoil / 2) {
      y = TargetY + Recoil / 2;
      Phase = bounceUp;
    }
  }
  if (Phase == bounceUp) {
    y -= sped / 4;
    if (y < TargetY - Recoil / 3) {
      y = TargetY - Recoil / 3;
      Phase = settle;
    }
  }
  if (Phase == settle) {
    y += sped / 3;
    if (y > TargetY) {
      CurrentlyMoving = 0;
      y = TargetY;
      Phase = atRest;
      Size = 1;
      onPanelLanded();
    }
  }
  if (Phase == exitRequested) {
    sped = startSped;
    Phase = lift;
    CurrentlyMoving = 1;
  }
  if (Phase == lift) {
    y -= sped / 4;
    if (y < TargetY - Recoil) {
      y = TargetY - Recoil;
      Phase = fallOut;
    }
  }
  // CurrentlyMoving is still 1, so the fall gains 0.2 + 0.225 = 0.425 of speed per step.
  if (Phase == fallOut) {
    sped += fallGain;
    y += sped;
    // Phase stays fallOut, so an override that does not destroy the panel is called again on the
    // next step.
    if (y >= goneBelow) onPanelGone();
  }
}

void temParent::closePanel() {
  if (rt::Instance* b = rt::world().find(myXButton)) b->destroy();
  myXButton = rt::noInstance;
  playEffectSound("snd_comeOut");
  Phase = exitRequested;
}

X_Button2* temParent::makeCloseButton(double bx, double by, double scale) {
  auto* b = rt::world().create<X_Button2>(bx, by, X_Button2::defaultDepth);
  b->specialID = id;
  b->image_xscale = b->image_yscale = scale;
  myXButton = b->id;
  return b;
}
