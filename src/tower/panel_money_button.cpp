/*
 * Times hold-to-repeat and plays the fade, press and money effects of the panel's money buttons.
 * HoldRepeat owns no timer: its user calls build on each held frame, arms a timer with nextDelay
 * after each repeat and calls end when the finger leaves.
 */
#include "tower/panel_money_button.h"

#include <cmath>

#include "presentation/art_suk.h"
#include "tower/chance.h"
#include "tower/upgrade_tem.h"

namespace {
constexpr double fadeStep = 0.085, shrinkBy = 0.15, minSize = 0.9, regrowBy = 0.072;
}

bool HoldRepeat::build(bool canPress) {
  // At 0.052 a frame, 19 frames give 0.988 and the 20th gives 1.04, which starts the hold. Holding
  // then keeps build from returning true again until end clears it.
  if (HoldPower < powerTop && canPress) HoldPower += powerStep;
  if (HoldPower >= 1 && Holding == 0) {
    Holding = 1;
    return true;
  }
  return false;
}

int HoldRepeat::nextDelay(double fastest) {
  const double due = HoldSpeed + carry;
  const int frames = std::max(1, int(std::floor(due)));
  // The unused fraction lengthens a later wait: intervals of 5, 4.75, 4.5 and 4.25 give 5, 4, 5
  // and 4 frames.
  carry = due - frames;
  if (HoldSpeed > fastest) HoldSpeed = std::max(fastest, HoldSpeed - 0.25);
  return frames;
}

bool HoldRepeat::end() {
  const bool ran = Holding == 1;
  if (ran) {
    HoldPower = 0;
    Holding = 0;
    HoldSpeed = 5;
    carry = 0;
  }
  return ran;
}

void PanelMoneyButton::onCreate() {
  image_alpha = 0;
  visible = false;
  arm(enablePress, 15);
}

void PanelMoneyButton::onStep() {
  if (image_alpha < 1) image_alpha = std::min(1.0, image_alpha + fadeStep);
}

void PanelMoneyButton::onTimer(int slot) {
  switch (slot) {
    case enablePress:
      canPress = 1;
      break;
    case regrow:
    case regrowStep:
      if (image_xscale < 1) {
        // From 0.85 the size goes to 0.922, 0.994 and 1, one step every 2 frames.
        image_xscale = image_yscale = std::min(1.0, image_xscale + regrowBy);
        arm(regrowStep, 2);
      } else {
        image_xscale = image_yscale = 1;
      }
      break;
  }
}

void PanelMoneyButton::pressEffect(double arrowOdds) {
  // One press takes 1 to 0.85, which is under minSize, so quick presses do not shrink it further
  // until it has regrown past 0.9.
  if (image_xscale > minSize) image_xscale = image_yscale = image_xscale - shrinkBy;
  arm(regrow, 5);
  const ArtSUK& a = Art();
  emitParticles(a.SnameM33, x, y, a.upgradeButtonGreenGlowFXP);
  emitParticles(a.SnameM33, x, y, a.MainButtonFlashesP);
  if (arrowOdds > 0 && tower::roundedRandom(arrowOdds) == 0)
    emitParticles(a.SnameM33, x + tower::uniform(-100, 100), y + tower::uniform(-45, 85), a.UpgradeArrowUpP);
  for (int i = 0; i < 3; ++i)
    emitParticles(a.SnameM33, x + tower::uniform(-100, 100), y + tower::uniform(-50, 50), a.UpgradeShineP);
}

void PanelMoneyButton::burstMoney(int count) {
  const ArtSUK& a = Art();
  emitParticles(a.SnameM33, x, y, a.UpgradeCashDrawP, count);
  emitParticles(a.SnameM33, x, y, a.UpgradeCoinDrawP, count);
}

UpgradeTem* PanelMoneyButton::panel() const { return floorPanel(); }

bool PanelMoneyButton::panelWaits() const { return floorPanelWaits(); }

int PanelMoneyButton::floor() const {
  // 0 means floor 0 as well as no panel; ask panel() where the difference matters.
  const UpgradeTem* p = panel();
  return p ? p->idd : 0;
}
