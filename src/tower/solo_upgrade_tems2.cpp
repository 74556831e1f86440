/*
 * Sells serve-speed steps for the panel's floor. A tap and a held press both end in speedStep,
 * which pays, raises the price and the speed bonus and refreshes the texts. It checks neither
 * money nor level itself, so its callers must do both first. The price lives in the Controller as
 * an amount with its tier, and the button keeps a copy for its text. Saving waits for the end of a
 * tap or of a hold.
 */
#include "tower/solo_upgrade_tems2.h"

#include <cmath>

#include "presentation/screen_shake.h"
#include "presentation/sound.h"
#include "presentation/count_icons.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/toasts.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/tiered_routines.h"
#include "tower/diamond.h"
#include "tower/tower_geometry.h"
#include "tower/upgrade_tem.h"

namespace {
constexpr int h = tower::liveHotel;
constexpr int affordEvery = 15, stepsPerRank = 20;
// A price of 100 goes to 125 and then to 156.25. The required level rises by 50 once per full bar,
// not per step.
constexpr double priceGrowth = 1.25, rankReqGrowth = 50, fastestRepeat = 1.5;
}  // namespace

double serveSeconds(int f) {
  const Controller& c = Co();
  const double base = c.FloorLoadingBarMax[f];
  // The floor's bonus is added to 1 and the boosts multiply it. A base of 3 seconds with a bonus
  // of 0.5 and an epic boost of 2 gives 3 / (1.5 * 2) = 1 second.
  const double rate = (1 + c.FloorStructureWait[h][f]) * c.EpicServeBoost[h][f] * c.ExtraServeBonus * c.Card_SpeedBonus[f];
  // A rate that is zero, negative, infinite or not a number falls back to the unboosted time
  // instead of being divided by.
  return rate > 0 && std::isfinite(rate) ? base / rate : base;
}

void soloUpgradeTems2::onCreate() {
  PanelMoneyButton::onCreate();
  sprite_index = spr_speedUpgradeButton;
  depth = -33;  // over the sheet
  arm(showSpeedButton, 2);
  arm(affordability, 5);
}

void soloUpgradeTems2::onTimer(int slot) {
  switch (slot) {
    case showSpeedButton:
      x = placeX;
      y = placeY;
      reloadPrice();
      // A lock value of 2 hides the button, and a hidden button also refuses taps and holds.
      visible = Co().UpgradeTemLock[h][floor()] != 2;
      break;
    case affordability:
      testAffordability();
      arm(affordability, affordEvery);
      break;
    case holdRepeat:
      repeatBuy();
      break;
    default:
      PanelMoneyButton::onTimer(slot);
  }
}

void soloUpgradeTems2::refreshSpeedTexts() {
  rewardText = tieredText(myPrice, myPriceMonada);
  UpgradeTem* p = panel();
  // The price text above needs no panel; the duration text belongs to the panel, so it is skipped
  // without one.
  if (!p) return;
  const Controller& c = Co();
  const int f = floor();
  p->rewardText2 = serveSeconds(f);
  // Green marks the two boosts only. The floor's own steps and the card bonus shorten the time but
  // leave the text white.
  p->DurationTextColor = c.EpicServeBoost[h][f] > 1 || c.ExtraServeBonus > 1 ? UpgradeTem::green : UpgradeTem::white;
}

void soloUpgradeTems2::reloadPrice() {
  const Controller& c = Co();
  myPrice = c.DurationPrice[h][floor()];
  myPriceMonada = c.DurationPriceMonada[h][floor()];
  refreshSpeedTexts();
}

void soloUpgradeTems2::testAffordability() {
  const Controller& c = Co();
  // Reads the price from the Controller and not from myPrice, so the answer does not depend on
  // when the copy was last taken.
  canBuy = scr_canBuyLoop(c.Money, c.MoneyMonada, c.DurationPrice[h][floor()], c.DurationPriceMonada[h][floor()]) ? 1 : 0;
  if (Maxed == 0) sprite_index = canBuy == 1 ? spr_speedUpgradeButton : spr_speedUpgradeButtonLocked;
}

bool soloUpgradeTems2::levelMeetsRequirement() const {
  const Controller& c = Co();
  return c.FloorTotalLevel[h][floor()] >= c.DurationLevelReq[h][floor()];
}

void soloUpgradeTems2::speedStep() {
  Controller& c = Co();
  const int f = floor();
  if (rt::Instance* arrow = rt::world().find(ArrowID)) arrow->destroy();
  // Cleared so that later steps and onDestroy do not look for the pointer again.
  ArrowID = rt::noInstance;
  playEffectSound("snd_tapSound");
  playEffectSound("snd_coinCashInc");
  pressEffect(tapping_ ? 1 : 6);
  // Paying has to come before the price grows, or this step would cost what the next one should.
  c.scr_payMoney(c.DurationPrice[h][f], c.DurationPriceMonada[h][f]);
  c.DurationPrice[h][f] *= priceGrowth;
  c.FloorStructureWait[h][f] += c.FloorStructureWaitGain[h][f];
  c.DurationBar[h][f] += 1;
  // The twentieth step fills the bar: the rank goes up, the bar starts again at 0 and the next
  // step may need a higher floor level.
  if (c.DurationBar[h][f] >= stepsPerRank) {
    c.DurationLevelReq[h][f] += rankReqGrowth;
    addScreenShake(1.5);
    c.DurationRank[h][f] += 1;
    c.DurationBar[h][f] = 0;
    grantFlyingGems(1, 310, (panel() ? panel()->y : y) - 123, 2);  // not counted as gained
  }
  // Multiplying can carry the amount beyond its tier, so both are brought in line before
  // reloadPrice copies them.
  tieredNormaliseUp(c.DurationPrice[h][f], c.DurationPriceMonada[h][f]);
  reloadPrice();
}

void soloUpgradeTems2::onTapRelease() {
  // A tap below the required level ends here without a toast; only missing money gets one.
  if (canPress != 1 || !panelWaits() || !visible || !levelMeetsRequirement()) return;
  testAffordability();
  if (canBuy == 1) {
    SingleButtonPress = 1;
    tapping_ = true;
    speedStep();
    tapping_ = false;
    burstMoney(5);
    Co().Saving();
  } else {
    showToast<NotEnoughCashUI>();
  }
}

void soloUpgradeTems2::onPressHold() {
  if (!panelWaits() || !visible) return;
  // Money and level are not asked here because repeatBuy asks them before each step.
  if (hold.build(canPress == 1)) arm(holdRepeat, int(HoldRepeat::firstDelay));
}

void soloUpgradeTems2::repeatBuy() {
  if (hold.Holding != 1 || !panelWaits()) return;
  testAffordability();
  // Returning without arming the timer ends the repeats, while the hold itself stays open until
  // the release.
  if (canBuy != 1 || !levelMeetsRequirement()) return;
  speedStep();
  burstMoney(1);
  arm(holdRepeat, hold.nextDelay(fastestRepeat));
}

void soloUpgradeTems2::onGlobalRelease() {
  // A hold is saved once, at its release, and a repeat still waiting is cancelled.
  if (hold.end()) {
    disarm(holdRepeat);
    Co().Saving();
  }
  SingleButtonPress = 0;
}

void soloUpgradeTems2::onDestroy() {
  if (rt::Instance* arrow = rt::world().find(ArrowID)) arrow->destroy();
}

void soloUpgradeTems2::onDraw(rt::Draw& d) {
  if (Maxed == 1) return;
  d.setFont(rt::Font::font18);
  d.setHalign(rt::HAlign::center);
  if (levelMeetsRequirement()) {
    drawSelf(d);
    draw_outline(d, drawCountIcon(d, Counts::cash, x + 15, y, rewardText), y, rewardText);
    return;
  }
  d.sprite(spr_levelLockButton, 0, x, y, image_xscale, image_yscale, 0, image_blend, image_alpha);
  draw_outline(d, x + 30, y - 33, "Requires:");
  draw_outline(d, x + 30, y - 1, "Lv " + realText(Co().DurationLevelReq[h][floor()]));
}
