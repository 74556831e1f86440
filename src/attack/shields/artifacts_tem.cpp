/*
 * Runs the shield shop panel on top of temParent: opening marks the main screen busy, landing adds
 * the close button and one row per shield kind, closing removes the rows, and the main screen is
 * set waiting again once the panel is gone.
 */
#include "attack/shields/artifacts_tem.h"

#include "attack/shields/shield_buy_button.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "presentation/x_button2.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/fields_attack.h"

void ArtifactsTem::onCreate() {
  temParent::onCreate();
  TargetY = restY;
  depth = panelDepth;
  setMainScreenState(Focus::Busy);
  State = Focus::Wait;
}

void ArtifactsTem::onPanelLanded() {
  makeCloseButton(closeX, y + closeDy)->depth = closeDepth;
  rt::World& w = rt::world();
  for (int k = 1; k <= shieldKinds; ++k) {
    auto* row = w.create<ShieldBuyButton>(ShieldBuyButton::rowX, y, ShieldBuyButton::buttonDepth);
    // The row reads both fields in onShow to find its place and price, so they must be set before
    // that.
    row->idd = k;
    row->specialID = id;
  }
}

void ArtifactsTem::closePanel() {
  if (Phase != atRest) return;
  rt::world().destroyAll<ShieldBuyButton>();
  temParent::closePanel();
}

void ArtifactsTem::onPanelGone() {
  setMainScreenState(Focus::Wait);
  destroy();
}

void ArtifactsTem::onDraw(rt::Draw& d) {
  PopupVeil(d, DarkAlpha, veil::standard);
  d.sprite(spr_artifactsTem, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = Alpha});
}
