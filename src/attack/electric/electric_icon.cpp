/*
 * Refills electricity on a timer and serves as the button that opens the upgrades panel.
 * ElectricUpgradesLock moves from hidden to pointed to opened, and decides whether the icon is
 * seen and whether an arrow points at it. The refill runs in all three stages, hidden included. It
 * stops arming itself at the limit, so code that raises the limit must call regenElectricityIn. A
 * second timer keeps the red badge in step with the player's money.
 */
#include "attack/electric/electric_icon.h"

#include "attack/electric/electric_upgrade_kind.h"
#include "attack/electric/electric_upgrades_tem.h"
#include "attack/lobby/attack_mode_button.h"
#include "attack/lobby/lobby_buttons.h"
#include "journey/tutorials/electric_upgrades_tutorial.h"
#include "presentation/focus_panel.h"
#include "presentation/pointer_arrows.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "state/controller.h"
#include "tower/hud/red_update_tick.h"

namespace {

// The stages of ElectricUpgradesLock.
constexpr double hidden = 0;   // the icon stays hidden
constexpr double pointed = 1;  // shown with its pointer, the panel not opened yet
constexpr double opened = 2;   // the panel has been opened (and its tutorial run) once

// The held instance may already be gone, so it is looked up first; clearing the id makes a second
// call harmless.
void destroyHeld(rt::InstanceId& held) {
  if (rt::Instance* i = rt::world().find(held)) i->destroy();
  held = rt::noInstance;
}

}  // namespace

double electricityPerStep() {
  const Controller& c = Co();
  // With 0 or 1 battles played the factor is 5: a rate of 0.1 adds 0.5 a step before the card's
  // factor.
  const double beginner =
      c.TotalBattlesPlayed < ElectricIcon::beginnerBattles ? ElectricIcon::beginnerFactor : 1;
  return c.ElectricityPerSec * beginner * c.CreditCardElectricRegen;
}

void ElectricIcon::onCreate() {
  x = placeX;
  y = placeY;
  depth = iconDepth;
  Controller& c = Co();
  // This runs before the two tests below, so the icon and its arrow appear in the same creation
  // that finds five battles played.
  if (c.ElectricUpgradesLock == hidden && c.TotalBattlesPlayed >= battlesToShow) {
    c.ElectricUpgradesLock = pointed;
    c.Saving();
  }
  if (c.ElectricUpgradesLock == pointed) {
    auto* arrow = rt::world().create<GeneralArrow>(x, y, GeneralArrow::defaultDepth);
    arrow->ButtonID = id;
    ArrowID = arrow->id;
  }
  visible = c.ElectricUpgradesLock >= pointed;
  sprite_index = c.GoldCreditCardOn == 1 ? spr_electricIconGold : spr_electricIcon;
  arm(regenElectricity, stepFrames);
  arm(refreshElectricRedTick, badgeFirstFrames);
}

void ElectricIcon::onTimer(int slot) {
  switch (slot) {
    case regenElectricity: regenStep(); break;
    case refreshElectricRedTick:
      refreshRedTick();
      arm(refreshElectricRedTick, badgeEveryFrames);
      break;
  }
}

// Not saved here: the next save of the game writes the value.
void ElectricIcon::regenStep() {
  Controller& c = Co();
  if (!(c.ElectricPower < c.ElectricLimit)) return;
  c.ElectricPower += electricityPerStep();
  if (c.ElectricPower < c.ElectricLimit) {
    arm(regenElectricity, stepFrames);
    return;
  }
  // The last step can overshoot: 99.9 of 100 plus 0.2 is cut back to 100. The timer is not armed
  // again on this path.
  c.ElectricPower = c.ElectricLimit;
  rt::World& w = rt::world();
  w.forEach<AttackModeButton>([](AttackModeButton& b) { b.showAttackReady(); });
  // A full bar needs no refill: the find button takes the whole row.
  if (FinalAttackButton* find = w.first<FinalAttackButton>()) {
    w.destroyAll<FillElectricityButton>();
    find->layOutFindButton();
  }
}

void ElectricIcon::refreshRedTick() {
  if (!visible) return;
  const bool affordable = anyElectricUpgradeAffordable(Co());
  const bool shown = rt::world().find(redTickID) != nullptr;
  if (affordable && !shown)
    redTickID = rt::world().create<redUpdateTick>(x + badgeDX, y + badgeDY, 0)->id;
  else if (!affordable && shown)
    destroyHeld(redTickID);
}

void ElectricIcon::onTap() {
  // A hidden icon still exists, so it has to refuse the tap itself.
  if (!visible || !mainScreenWaits()) return;
  rt::World& w = rt::world();
  w.create<ElectricUpgradesTem>(0, 0, ElectricUpgradesTem::panelDepth);
  Controller& c = Co();
  // Only the first opening passes here. Saving the new stage keeps the arrow and the tutorial from
  // coming back.
  if (c.ElectricUpgradesLock == pointed) {
    destroyHeld(ArrowID);
    c.ElectricUpgradesLock = opened;
    w.create<ElectricUpgradesTutorial>(0, 0, ElectricUpgradesTutorial::place.depth);
    c.Saving();
  }
}

void ElectricIcon::onDraw(rt::Draw& d) {
  if (visible) drawSelf(d);
}

// The arrow and the badge are instances of their own and would outlive the icon.
void ElectricIcon::onDestroy() {
  destroyHeld(ArrowID);
  destroyHeld(redTickID);
}
