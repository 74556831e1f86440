/*
 * Presents the result of a collected renovation and keeps the main screen Busy until it is
 * dismissed. Steps drive the veil, the pop and the fade-in, while timers emit shines, choose the
 * skin picture and run the fade-out. The message and its OK button know each other by id: the
 * button's tap calls dismissIn, and finishDismissal later destroys the button, then starts the
 * epic tutorial or returns the screen to Wait.
 */
#include "growth/renovation/prestige_successful_msg.h"

#include <algorithm>

#include "growth/renovation/prestige_tem.h"
#include "growth/renovation/renovation_rules.h"
#include "journey/tutorials/epic_tutorial.h"
#include "presentation/art_suk.h"
#include "presentation/focus_panel.h"
#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/toasts.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "shop/window/shop_buttons.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/common/chance.h"
#include "tower/play/tower_geometry.h"

namespace {
constexpr int h = tower::liveHotel;
constexpr double skinAreaY = 680, starsY = 425, factorY = 485;
}  // namespace

void PrestigeSuccessfulMsg::onCreate() {
  depth = msgDepth;
  setMainScreenState(Focus::Busy);
  playEffectSound("snd_lvUP");
  arm(emitShine, 1);
  // Until this fires HotelSkinSpr is -1 and onDraw leaves the skin part out.
  arm(chooseSkin, 2);
  OkButton = rt::world()
                 .create<prestigeSuccessOkButton>(prestigeSuccessOkButton::buttonX,
                                                  prestigeSuccessOkButton::buttonY, 0)
                 ->id;
  if (auto* ok = rt::world().find<prestigeSuccessOkButton>(OkButton)) ok->message = id;
}

// Size overshoots, dips and settles. In steps of 0.085 it reaches 1.19 after 14 steps, falls to
// 0.85 after 4 more, and is clamped to 1 two steps later, 20 in all.
void PrestigeSuccessfulMsg::stepPop() {
  switch (Phase) {
    case grow:
      Size += popStep;
      if (Size > 1.15) Phase = shrink;
      break;
    case shrink:
      Size -= popStep;
      if (Size < 0.9) Phase = regrow;
      break;
    case regrow:
      Size = std::min(1.0, Size + popStep);
      if (Size >= 1) Phase = settled;
      break;
    default: break;
  }
}

void PrestigeSuccessfulMsg::onStep() {
  DarkAlpha = std::min(1.0, DarkAlpha + popStep);
  stepPop();
  // Stopped while dismissing, because adding 0.085 a frame would outrun the fade's 0.05.
  if (!Dismissing) Alpha = std::min(1.0, Alpha + popStep);
}

void PrestigeSuccessfulMsg::onTimer(int slot) {
  const Controller& c = Co();
  switch (slot) {
    case emitShine:
      emitParticles(Art().SnameM48, x + tower::uniform(-300, 300), y + tower::uniform(-300, 300),
                    Art().ChestShinesP);
      arm(emitShine, tower::framesBetween(5, 14));
      break;
    case chooseSkin:
      // An empty skin bar after at least one renovation is read as a skin just unlocked; otherwise
      // the next skin is shown with the bar's progress.
      NewSkin = c.PrestigedTimes >= 1 && c.CurHotelSkinBar == 0;
      HotelSkinSpr = NewSkin ? towerTopSprite(int(c.TowerSkin[h])) : nextSkinPicture(c.TowerSkin[h]);
      HotelSkinDx = !NewSkin && c.TowerSkin[h] == 5 ? -10 : 0;
      break;
    case dismissRenovationResult:
      Dismissing = true;
      Alpha -= fadeStep;
      // About 0.05 is left after 19 steps and about 0 after 20, so the limit of 0.025 falls
      // clearly between them.
      if (Alpha <= fadeStep / 2)  // the 20th step from full, whatever the rounding
        finishDismissal();
      else
        arm(dismissRenovationResult, 1);
      break;
    default: break;
  }
}

void PrestigeSuccessfulMsg::finishDismissal() {
  Controller& c = Co();
  showToast<GiftChestInventory>();
  if (rt::Instance* ok = rt::world().find(OkButton)) ok->destroy();
  // On this path the screen is not set back to Wait here. The flag is raised before the save, so
  // the tutorial is not started again by a later result.
  if (c.PrestigeLevel[h] == 1 && c.hotelStars[h] == 2 && c.TheEpicUpgradeTutorial == 0) {
    c.TheEpicUpgradeTutorial = 1;
    rt::world().create<EpicTutorial>(0, 0, 0);
    c.Saving();
  } else {
    setMainScreenState(Focus::Wait);
  }
  destroy();
}

void PrestigeSuccessfulMsg::onDraw(rt::Draw& d) {
  const Controller& c = Co();
  PopupVeil(d, DarkAlpha, veil::renovationDone);
  // The rays borrow their turning from the shop button; without one they stand still at angle 0.
  double rot = 0, rot2 = 0;
  if (const ShopButton* shop = rt::world().first<ShopButton>()) {
    rot = shop->rot;
    rot2 = shop->rot2;
  }
  // Rounding can leave Alpha just below 0 on the last fade step.
  const double a = std::max(0.0, Alpha);
  d.sprite(spr_renovationRays, 0, {x, y},
           {.scale = rt::uniform(1.8 * Size), .angle = rot / 2, .alpha = 0.35 * a});
  d.sprite(spr_renovationRays, 0, {x, y},
           {.scale = rt::uniform(1.5 * Size), .angle = rot2, .alpha = 0.45 * a});
  d.sprite(spr_prestigeSuccessfulMsg, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = a});
  // Stars and factor are drawn at fixed size, so they wait until the pop has settled.
  if (Phase == settled) drawGain(d, a);
  if (c.TotalNormalSkinsUnlocked >= c.MaxPrestigeSkins || HotelSkinSpr < 0) return;
  if (NewSkin) {
    d.sprite(spr_renovationNewSkinPlate, 0, {rt::screenMidX, skinAreaY}, {.alpha = a});
    d.sprite(HotelSkinSpr, 0, {rt::screenMidX, skinAreaY + 20}, {.scale = rt::uniform(0.5), .alpha = a});
  } else {
    drawRenovationSkinBar(d, skinAreaY, HotelSkinSpr, HotelSkinDx);
  }
}

// What the renovation gave: the hotel's stars now, and the profit factor they bring.
void PrestigeSuccessfulMsg::drawGain(rt::Draw& d, double a) const {
  const Controller& c = Co();
  d.sprite(spr_renovationStarCount, renovationStarFrame(c.hotelStars[h]), {x, starsY}, {.alpha = a});
  d.setHalign(rt::HAlign::center);
  d.setFont(Font::font42);
  draw_outline2(d, x, factorY, renovationGainText(c.PrestigeProfitGet[h]), rt::Colour::yellow);
}

std::string renovationGainText(double factor) { return "Profits x" + realText(factor); }

void prestigeSuccessOkButton::onCreate() {
  depth = buttonDepth;
  sprite_index = spr_prestigeSuccessOkButton;
  ShownLater::onCreate();
}

void prestigeSuccessOkButton::onTap() {
  if (canPress != 1) return;
  // Cleared on the first tap, so further taps cannot arm the dismissal timer again and delay the
  // fade.
  canPress = 0;
  if (auto* msg = rt::world().find<PrestigeSuccessfulMsg>(message)) msg->dismissIn(2);
}
