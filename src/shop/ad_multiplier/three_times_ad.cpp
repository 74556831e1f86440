/*
 * Shows the running multiplier on the play screen and opens its panel on a tap. The lit picture
 * and the digit frame are stored copies, so code that changes the multiplier must call the refresh
 * methods, while the time left is read from the Controller at each draw. Four timers drive the
 * slide-in and the particle effects.
 */
#include "shop/ad_multiplier/three_times_ad.h"

#include "presentation/art_suk.h"
#include "presentation/focus_panel.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/ad_multiplier/ad_multiplier_step.h"
#include "shop/ad_multiplier/three_times_tem.h"
#include "shop/piggy_bank/piggy_bank.h"
#include "shop/window/shop_buttons.h"
#include "state/controller.h"
#include "tower/common/chance.h"

namespace {
constexpr double slideStep = 5, overshootX = 20;
constexpr double raysScale = 0.675, raysAlpha = 0.3;
constexpr int slideFrom = 2, glowFirst = 50, glowEvery = 100;

bool multiplierOn() { return Co().CurrentAdMultiplier > 1; }

// The step's digit picture and the time left under it; the small form sits 12 px left and
// 9 px up in a smaller font.
void drawStepAndTime(rt::Draw& d, const threeTimesAd& icon, rt::Font font, double dx, double dy) {
  if (!multiplierOn()) return;
  const double s = icon.image_xscale;
  // Offsets from the icon's corner shrink with it before the fixed shift: at 0.825 the digit sits
  // at 72 * 0.825 - 12 = 47.4 px across and 18 * 0.825 - 9 = 5.85 px down.
  d.sprite(spr_miniAdNumbers, icon.GoldNumbersImg, {icon.x + 72 * s + dx, icon.y + 18 * s + dy},
           {.scale = rt::uniform(s)});
  d.setFont(font);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, icon.x + 50 * s + dx, icon.y + 82 * s + dy, adMultiplierIconTime());
}

void scr_3xAdDrawBig(rt::Draw& d, const threeTimesAd& icon) { drawStepAndTime(d, icon, Font::font16, 0, 0); }
void scr_3xAdDrawSmall(rt::Draw& d, const threeTimesAd& icon) {
  drawStepAndTime(d, icon, Font::font14, -12, -9);
}
}  // namespace

void threeTimesAd::onCreate() {
  x = startX;
  y = restY;
  depth = homeDepth;
  image_speed = 0;
  fitAdMultiplierIcon();
  refreshAdMultiplierDigits();
  AdParent::onCreate();  // applyAdIconVisibility
  refreshAdMultiplierIcon();
  arm(slide, slideFrom);
  arm(burnFlames, tower::framesBetween(200, 350));
  arm(pinkGlow, glowFirst);
  arm(shine, tower::framesBetween(10, 35));
}

void threeTimesAd::onTimer(int slot) {
  switch (slot) {
    case slide: stepSlide(); break;
    case burnFlames:
      // Only the particles depend on visibility. The timer is armed either way, so the effects
      // come back by themselves when a hidden icon is shown again; the two slots below work alike.
      if (visible) emitParticles(Art().SnameM25, midX(), midY(), Art().BurnAdsFXLeftP);
      arm(burnFlames, tower::framesBetween(200, 350));
      break;
    case pinkGlow:
      if (visible) emitParticles(Art().SnameM13, midX(), midY() - 7, Art().times3AdsPinkGlowP);
      arm(pinkGlow, glowEvery);
      break;
    case shine:
      if (visible) emitParticles(Art().SnameM13, x + 50, y + 40, Art().AdsShinesP);
      arm(shine, tower::framesBetween(5, 12));
      break;
    default: break;
  }
}

void threeTimesAd::stepSlide() {
  // The slide runs from -150 past the rest place to 20 and back to 0. True asks for another frame;
  // after the last step the slot stays unarmed.
  if (stepOvershootSlide(x, Phase, overshootX, restX, slideStep)) arm(slide, 1);
}

void threeTimesAd::onDraw(rt::Draw& d) {
  // The rays borrow the shop button's two angles, so both turn together; without that button they
  // stand still at 0.
  const ShopButton* gems = rt::world().first<ShopButton>();
  const double rot = gems ? gems->rot : 0, rot2 = gems ? gems->rot2 : 0;
  for (double angle : {rot, rot2})
    d.sprite(spr_cinemaAds, 0, {x + 50, y + 45},
             {.scale = rt::uniform(raysScale), .angle = angle, .alpha = raysAlpha});
  drawSelf(d);
  // The exact comparison holds because fitAdMultiplierIcon assigns either 1 or smallScale and
  // computes nothing.
  if (image_xscale == 1)
    scr_3xAdDrawBig(d, *this);
  else
    scr_3xAdDrawSmall(d, *this);
}

void threeTimesAd::onTap() {
  if (!mainScreenWaits()) return;
  rt::world().create<threeTimesTem>(0, 0, threeTimesTem::homeDepth);
  // Busy makes the test above fail for further taps, so no second panel opens; the panel sets Wait
  // again once it has gone.
  setMainScreenState(Focus::Busy);
}

void threeTimesAd::refreshAdMultiplierIcon() {
  sprite_index = multiplierOn() ? spr_3timesAdOn : spr_3timesAd;
}

void threeTimesAd::fitAdMultiplierIcon() {
  // Looks for the piggy bank only when called, so the fit has to be asked for again when that icon
  // comes or goes.
  image_xscale = image_yscale = rt::world().first<piggyBank>() ? smallScale : 1;
}

void threeTimesAd::refreshAdMultiplierDigits() {
  // A multiplier of 10 gives frame 2. Off and 2 both give frame 0, which is why drawStepAndTime
  // tests multiplierOn itself.
  GoldNumbersImg = adMultiplierStep(Co().CurrentAdMultiplier).digitFrame;
}
