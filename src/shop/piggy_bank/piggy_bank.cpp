/*
 * Slides the icon in on a timer and draws the fill state from the Controller's current gem count,
 * so a top-up needs no call here. A tap creates the window only while mainScreenWaits allows it.
 */
#include "shop/piggy_bank/piggy_bank.h"

#include "presentation/focus_panel.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/ad_multiplier/three_times_ad.h"
#include "shop/piggy_bank/piggy_bank_tem.h"
#include "state/controller.h"

namespace {
constexpr double slideStep = 5, overshootX = 20;
constexpr int slideFrom = 2;
}  // namespace

void piggyBank::onCreate() {
  sprite_index = spr_piggyBankLeftIcon;
  image_xscale = image_yscale = iconScale;
  x = startX;
  y = homeY;
  depth = homeDepth;
  visible = Co().DrawMode != 1;
  rt::world().forEach<threeTimesAd>([](threeTimesAd& icon) { icon.fitAdMultiplierIcon(); });
  arm(slide, slideFrom);
}

void piggyBank::onTimer(int slot) {
  if (slot != slide) return;
  // Runs again after one frame until stepOvershootSlide returns false, which ends the slide.
  if (stepOvershootSlide(x, Phase, overshootX, restX, slideStep)) arm(slide, 1);
}

void piggyBank::onDraw(rt::Draw& d) {
  drawSelf(d);
  const Controller& c = Co();
  if (c.PiggyBankDiamonds >= c.PiggyBankCapacity) {
    d.sprite(spr_piggyBankFull, 0, {x + badgeDx, y + badgeDy});
    return;
  }
  d.sprite(spr_piggyBankOutsideBar, 0, {x, y + barDy});
  // At 0.1 pixel a gem, 500 gems draw 50 pixels. A full bank has returned above, so capacity
  // bounds the width.
  d.spriteStretched(spr_piggyBankOutsideBarGreen, 0,
                    {x, y + barDy, barPxPerGem * c.PiggyBankDiamonds, barHeight});
}

void piggyBank::onTap() {
  if (!mainScreenWaits()) return;
  rt::world().create<PiggyBankTem>(0, 0, PiggyBankTem::homeDepth);
}
