/*
 * Runs a panel that takes the focus from the play screen and hands it back on closing. onCreate
 * marks the play screen busy, and a timer adds the close button and the buy buttons two frames
 * later. Until that sets built_, no backdrop is stamped.
 */
#include "attack/electric/electric_upgrades_tem.h"

#include "attack/electric/electric_icon.h"
#include "attack/electric/electric_upgrade_buttons.h"
#include "presentation/art_suk.h"
#include "presentation/x_button2.h"
#include "runtime/core/world.h"

ElectricUpgradesTem* electricUpgradesPanel() { return rt::world().first<ElectricUpgradesTem>(); }

bool electricUpgradesPanelWaits() { return windowWaits<ElectricUpgradesTem>(); }

void ElectricUpgradesTem::onCreate() {
  depth = panelDepth;
  setMainScreenState(Focus::Busy);
  State = Focus::Wait;
  arm(buildPanel, buildFrames);
}

void ElectricUpgradesTem::onTimer(int slot) {
  if (slot != buildPanel) return FocusPanel::onTimer(slot);
  rt::World& w = rt::world();
  X_Button2* close = w.create<X_Button2>(closeX, closeY, 0);
  close->specialID = id;
  XButton = close->id;
  createElectricUpgradeButtons();
  built_ = true;
}

void ElectricUpgradesTem::onStep() {
  if (!built_) return;
  const ArtSUK& a = Art();
  emitParticles(a.SnameM30, 0, 0, a.ResearchTemP);
  emitParticles(a.SnameM31, plateX, plateY, a.ElectricTemP);
}

// Nothing is saved here: every purchase saved itself.
void ElectricUpgradesTem::closePanel() {
  rt::World& w = rt::world();
  // The buttons are separate instances, so the panel has to remove them itself.
  destroyElectricUpgradeButtons();
  if (rt::Instance* close = w.find(XButton)) close->destroy();
  resumeMainScreenIn(handBackFrames);
  // Purchases may have changed what the money can buy, so the badge is checked in 2 frames instead
  // of up to 240.
  if (ElectricIcon* icon = w.first<ElectricIcon>()) icon->refreshElectricRedTickIn(redTickFrames);
  destroy();
}
