/*
 * Sells serve-speed steps for one floor and draws the button that offers them. The price, level
 * requirement, step bar and rank live in the controller, indexed by hotel and floor, so they
 * outlast the button, which copies the price into its text. A purchase goes through buy to
 * speedStep, which pays, applies the gain and reloads the price. Twenty steps fill a rank, which
 * raises the required floor level and may turn the button into its locked picture until the floor
 * catches up.
 */
#include "tower/floor_panel/solo_upgrade_tems2.h"

#include "presentation/count_icons.h"
#include "presentation/fonts.h"
#include "presentation/screen_shake.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/tiered_routines.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/guests/serve_speed.h"
#include "tower/hud/diamond.h"
#include "tower/play/tower_geometry.h"

namespace {
constexpr int h = tower::liveHotel;
constexpr int stepsPerRank = 20;
constexpr double priceGrowth = 1.25, rankReqGrowth = 50;
constexpr MoneyButtonRules speedRules{.buySprite = spr_speedUpgradeButton,
                                      .lockedSprite = spr_speedUpgradeButtonLocked,
                                      .depth = -33,
                                      .affordEvery = 15,
                                      .fastestRepeat = 1.5,
                                      .tapBurst = 5,
                                      .refreshesIncome = false,
                                      .appears = true};  // over the sheet
}  // namespace

soloUpgradeTems2::soloUpgradeTems2() : PanelMoneyButton(speedRules) {}

void soloUpgradeTems2::placeButton() {
  x = placeX;
  y = placeY;
  reloadPrice();
  // A lock value of 2 keeps the button hidden; UpgradeTem::updateUpgradeLocks lowers it to 1 once
  // the floor's level is high enough.
  visible = Co().UpgradeTemLock[h][floor()] != 2;
}

void soloUpgradeTems2::refreshPriceTexts() {
  rewardText = tieredText(myPrice, myPriceMonada);
  UpgradeTem* p = panel();
  if (!p) return;
  const Controller& c = Co();
  const int f = floor();
  p->rewardText2 = serveSeconds(f);
  // Green marks a serve time helped by either boost; the panel may be absent, so the early return
  // above must stay ahead of these writes.
  p->DurationTextColor =
      c.EpicServeBoost[h][f] > 1 || c.ExtraServeBonus > 1 ? rt::Colour::green : rt::Colour::white;
}

TieredAmount soloUpgradeTems2::price() const {
  const Controller& c = Co();
  return {c.DurationPrice[h][floor()], c.DurationPriceMonada[h][floor()]};
}

bool soloUpgradeTems2::takesTaps() const { return visible && levelMeetsRequirement(); }

bool soloUpgradeTems2::levelMeetsRequirement() const {
  const Controller& c = Co();
  return c.FloorTotalLevel[h][floor()] >= c.DurationLevelReq[h][floor()];
}

void soloUpgradeTems2::speedStep(TieredAmount price) {
  Controller& c = Co();
  const int f = floor();
  dropTutorialPointer();
  playEffectSound("snd_tapSound");
  playEffectSound("snd_coinCashInc");
  pressEffect();
  // The payment uses the price handed in, so it has to come before the stored price grows: a step
  // at 100 charges 100 and leaves 125 for the next.
  c.scr_payMoney(price.value, price.tier);
  c.DurationPrice[h][f] *= priceGrowth;
  c.FloorStructureWait[h][f] += c.FloorStructureWaitGain[h][f];
  c.DurationBar[h][f] += 1;
  // With the bar at 19, this step makes it 20: the rank rises, the bar returns to 0 and the
  // required level goes up by 50.
  if (c.DurationBar[h][f] >= stepsPerRank) {
    c.DurationLevelReq[h][f] += rankReqGrowth;
    addScreenShake(1.5);
    c.DurationRank[h][f] += 1;
    c.DurationBar[h][f] = 0;
    grantFlyingGems(1, 310, (panel() ? panel()->y : y) - 123, 2);  // not counted as gained
  }
  // Growth can push the value out of its tier's range, so value and tier are put in normal form
  // before the button reads them back.
  tieredNormaliseUp(c.DurationPrice[h][f], c.DurationPriceMonada[h][f]);
  reloadPrice();
}

void soloUpgradeTems2::buy(TieredAmount price) {
  speedStep(price);
  if (repeating()) burstMoney(1);
}

void soloUpgradeTems2::onDraw(rt::Draw& d) {
  if (Maxed == 1) return;
  d.setFont(Font::font18);
  d.setHalign(rt::HAlign::center);
  if (levelMeetsRequirement()) {
    drawSelf(d);
    draw_outline(d, x, y - captionAbove, "Serve faster");
    // The icon is drawn first because its call returns the x at which the price text goes.
    draw_outline(d, drawCountIcon(d, Counts::cash, x + 15, y, rewardText), y, rewardText);
    return;
  }
  d.sprite(spr_levelLockButton, 0, {x, y},
           {.scale = {image_xscale, image_yscale}, .blend = image_blend, .alpha = image_alpha});
  draw_outline(d, x + 30, y - 33, "Requires:");
  draw_outline(d, x + 30, y - 1, "Lv " + realText(Co().DurationLevelReq[h][floor()]));
}
