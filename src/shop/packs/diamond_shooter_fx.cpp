/*
 * A timer that arms itself again until Shots runs out, creating one Diamond at a random point each
 * time.
 */
#include "shop/packs/diamond_shooter_fx.h"

#include "runtime/core/world.h"
#include "tower/common/chance.h"
#include "tower/hud/diamond.h"

namespace {
constexpr double left = 50, right = 670, top = 150, bottom = 1130;
}  // namespace

void diamondShooterFX::onCreate() { arm(shoot, shotFrames); }

void diamondShooterFX::onTimer(int slot) {
  if (slot != shoot) return;
  // Counted down before the test below, so 1 gives one gem, and so does 0 or less.
  Shots -= 1;
  const double gx = tower::uniform(left, right), gy = tower::uniform(top, bottom);
  rt::world().create<Diamond>(gx, gy, Diamond::flightDepth);
  if (Shots > 0)
    arm(shoot, shotFrames);
  else
    destroy();
}

void showerGems(int shots) { rt::world().create<diamondShooterFX>(0, 0, 0)->Shots = shots; }
