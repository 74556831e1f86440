/*
 * Sells the next renovation from the panel. Creation fixes the length on sale and the price text,
 * and two timers then release the tap and keep the affordable or locked picture current. A tap
 * that passes the tests runs buyRenovation, which pays, raises the price, starts the countdown and
 * saves before the panel swaps its buttons. The length shown in the Draw fields is the one
 * startRenovationTimer copies to the controller, so it has to be computed before a purchase.
 */
#include "growth/renovation/buy_hotel_button.h"

#include "growth/renovation/not_enough_achievements_msg.h"
#include "growth/renovation/prestige_button.h"
#include "growth/renovation/prestige_tem.h"
#include "growth/renovation/renovation_rules.h"
#include "presentation/art_suk.h"
#include "presentation/count_icons.h"
#include "presentation/fonts.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/toasts.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/tiered_amount.h"
#include "tower/play/tower_geometry.h"

namespace {
constexpr int h = tower::liveHotel;
constexpr double priceDx = 40, timeY = 670;  // the time centred on the bar
}  // namespace

void buyHotelButton::onCreate() {
  depth = homeDepth;
  sprite_index = spr_buyHotelButtonLocked;
  computeRenovationDuration();
  rewardText = tieredText(Co().prestigeMoney[h], Co().prestigeMoneyMonada[h]);
  // canPress stays 0 until this timer fires, so taps in the first 5 frames do nothing.
  arm(enable, enableFrames);
  arm(refreshAffordability, enableFrames);
}

void buyHotelButton::onTimer(int slot) {
  if (slot == enable) canPress = 1;
  if (slot != refreshAffordability) return;
  refreshRenovationAffordability();
  // The slot arms itself again, so the picture follows cash that changes while the panel is open.
  arm(refreshAffordability, affordabilityEvery);
}

void buyHotelButton::computeRenovationDuration() {
  const RenovationSpan s = renovationDuration(Co().PrestigeLevel[h], Co().hotelStars[h]);
  DrawHours = s.hours;
  DrawMins = s.mins;
  DrawSecs = s.secs;
}

void buyHotelButton::refreshRenovationAffordability() {
  const Controller& c = Co();
  canBuy = tieredCanBuy(c.Money, c.MoneyMonada, c.prestigeMoney[h], c.prestigeMoneyMonada[h]) ? 1 : 0;
  sprite_index = canBuy == 1 ? spr_buyHotelButton : spr_buyHotelButtonLocked;
}

void buyHotelButton::onTap() {
  PrestigeTem* panel = rt::world().first<PrestigeTem>();
  if (!panel || panel->State != Focus::Wait || canPress != 1) return;
  const Controller& c = Co();
  // The last timed refresh can be up to 15 frames old, so canBuy is worked out again before it
  // decides.
  refreshRenovationAffordability();
  const bool enoughAchievements = c.AchievementsUnlocked >= c.PrestigeAchievements[h];
  if (canBuy == 1 && enoughAchievements) {
    buyRenovation();
    return;
  }
  if (canBuy == 0) showToast<NotEnoughCashUI>();
  rt::World& w = rt::world();
  // With both cash and achievements lacking, the cash toast is requested first and its count then
  // holds this message back.
  if (!enoughAchievements && w.count<NotEnoughAchievementsMsg>() == 0 && w.count<NotEnoughCashUI>() == 0)
    w.create<NotEnoughAchievementsMsg>(0, 0, 0);
}

void buyHotelButton::buyRenovation() {
  Controller& c = Co();
  emitParticles(Art().SnameM45, x, y, Art().UpgradeCashDrawP, 8);
  emitParticles(Art().SnameM45, x, y, Art().UpgradeCoinDrawP, 8);
  playEffectSound("snd_Building");
  playEffectSound("snd_tapSound");
  playEffectSound("snd_coinCashInc");
  // The old price must be paid before the next statement raises it.
  c.scr_payMoney(c.prestigeMoney[h], c.prestigeMoneyMonada[h]);
  // A price of 2 becomes 99440 at the same tier, and the normalising call then carries it to a
  // higher tier where needed.
  c.prestigeMoney[h] *= priceGrowth;
  tieredNormaliseUp(c.prestigeMoney[h], c.prestigeMoneyMonada[h]);  // scr_LauPrestige
  c.PrestigeBuilding[h] = 1;
  startRenovationTimer();
  // Saved at once: the countdown soon writes its own family by itself, and a file holding
  // the running renovation beside the unpaid cash would give it away for nothing.
  c.Saving();
  if (PrestigeTem* panel = rt::world().first<PrestigeTem>()) panel->showRunningButtons();
  destroy();
}

void buyHotelButton::startRenovationTimer() {
  Controller& c = Co();
  // Time left and full time start equal, so the panel's bar starts full.
  c.PrestigeHours[h] = c.PrestigeHoursMax[h] = DrawHours;
  c.PrestigeMins[h] = c.PrestigeMinsMax[h] = DrawMins;
  c.PrestigeSecs[h] = c.PrestigeSecsMax[h] = DrawSecs;
  if (PrestigeButton* b = rt::world().first<PrestigeButton>()) b->startRenovationCountdown();
}

void buyHotelButton::onDraw(rt::Draw& d) {
  drawSelf(d);
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  // The icon call returns the x at which the text goes, so it runs inside the text call.
  draw_outline(d, drawCountIcon(d, Counts::cash, x + priceDx, y, rewardText), y, rewardText);
  d.setFont(Font::font27);
  const std::string span = renovationSpanText({DrawHours, DrawMins, DrawSecs});
  draw_outline(d, drawCountIcon(d, Counts::time, rt::screenMidX, timeY, span), timeY, span);
}
