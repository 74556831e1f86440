/*
 * Sells marketing levels for the live hotel one at a time, by tap or by hold. Both routes refresh
 * canBuy first and then meet in buyBrandLevel, which pays, raises the price, the level and the
 * guest rate, and fills a bar that turns into a rank. Progress sits in the Controller, while the
 * button keeps display, input and tutorial state. Its timers drive the press delay, the
 * affordability poll, the repeats and the regrowing after a press.
 */
#include "growth/brand_lv_button.h"

#include "growth/marketing_tem.h"
#include "journey/achievement_icon.h"
#include "presentation/count_icons.h"
#include "presentation/art_suk.h"
#include "presentation/screen_shake.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/toasts.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/telemetry.h"
#include "state/tiered_routines.h"
#include "tower/diamond.h"
#include "tower/play_controll.h"
#include "tower/tower_geometry.h"

namespace {

constexpr int h = tower::liveHotel;
constexpr int enableFrames = 15, affordFirst = 5, affordEvery = 15;
constexpr double priceGrowth = 3.85, rateStep = 0.001, fastestRepeat = 1.5;
constexpr double shrinkBy = 0.15, regrowBy = 0.072, minSize = 0.9;
constexpr int rankBar = 20, rankGems = 2;

// A bar read back damaged counts from empty, so the next rank still comes.
double soundBar(double bar) { return bar >= 0 && bar < rankBar ? bar : 0; }

// The rank is raised before the reports go out, so they carry the new rank. The bar restarts at 0,
// and the next rank takes another 20 levels.
void rankUp(Controller& c) {
  if (MarketingTem* panel = marketingPanel()) panel->offerInfernoInMarketing();
  addScreenShake(1.85);
  c.MarketingRank[h] += 1;
  c.BrandImageBarLv[h] = 0;
  scr_walkPath("Market Rank " + telemetryText(c.MarketingRank[h]) + " Reached");
  scr_fireStoreSend("MarketingRank", c.MarketingRank[h]);
  grantFlyingGems(rankGems, 405, 441, rankGems);
}

}  // namespace

TieredAmount brandLevelPrice() {
  const Controller& c = Co();
  // The discount applies to the returned copy, not to the stored price: a Card_MarketingCost of
  // 0.2 charges 80 percent, while the growth in buyBrandLevel still works on the full price.
  return {c.BrandLvPrice[h] * (1 - c.Card_MarketingCost), c.BrandLvPriceMonada[h]};
}

void brandLvButton::onCreate() {
  sprite_index = spr_miniUpgradeButton;
  x = placeX;
  y = placeY;
  depth = buttonDepth;
  canPress = 0;
  arm(enablePress, enableFrames);
  refreshPriceText();
  arm(affordability, affordFirst);
}

void brandLvButton::onTimer(int slot) {
  switch (slot) {
    case enablePress:
      canPress = 1;
      break;
    case affordability:
      testAffordability();
      arm(affordability, affordEvery);
      break;
    case holdRepeat:
      repeatBuy();
      break;
    case regrow:
    case regrowStep:
      // A press at full size goes to 0.85, then grows to 0.922, 0.994 and 1. The first step waits
      // 5 frames on regrow, the later ones 2 frames each on regrowStep.
      if (image_xscale < 1) {
        image_xscale = image_yscale = std::min(1.0, image_xscale + regrowBy);
        arm(regrowStep, 2);
      } else {
        image_xscale = image_yscale = 1;
      }
      break;
  }
}

void brandLvButton::refreshPriceText() {
  const TieredAmount p = brandLevelPrice();
  rewardText = tieredText(p.value, p.tier);
}

void brandLvButton::testAffordability() {
  const Controller& c = Co();
  const TieredAmount p = brandLevelPrice();
  canBuy = scr_canBuyLoop(c.Money, c.MoneyMonada, p.value, p.tier) ? 1 : 0;
  sprite_index = canBuy == 1 ? spr_miniUpgradeButton : spr_miniUpgradeButtonLocked;
}

bool brandLvButton::panelWaits() const { return marketingPanelWaits(); }

void brandLvButton::pressEffect() {
  // At 0.9 or below the button does not shrink further, so fast repeats cannot make it vanish.
  // Stopping regrowStep leaves one growth chain running instead of two.
  if (image_xscale > minSize) image_xscale = image_yscale = image_xscale - shrinkBy;
  disarm(regrowStep);
  arm(regrow, 5);
}

// Does not check the money itself: callers must have seen canBuy at 1 just before. It does not
// save either, so that a run of repeats can share one save.
void brandLvButton::buyBrandLevel() {
  Controller& c = Co();
  if (rt::Instance* arrow = rt::world().find(ArrowID)) {
    arrow->destroy();
    scr_walkPath("Tutorial 8 (Marketing)");
  }
  // With the id cleared, the tutorial step is reported just for the purchase that found the arrow.
  ArrowID = rt::noInstance;
  c.UpdatedBrandImage += 1;
  if (AchievementIcon* a = rt::world().first<AchievementIcon>()) a->recomputeAchievements();
  playEffectSound("snd_tapSound");
  playEffectSound("snd_coinCashInc");
  // The price is taken before it grows, so the player pays the amount shown on the caption. Growth
  // by 3.85 can leave the normal form, hence the normalising before the caption is rebuilt.
  const TieredAmount price = brandLevelPrice();
  c.scr_payMoney(price.value, price.tier);
  c.BrandLvPrice[h] *= priceGrowth;
  pressEffect();
  tieredNormaliseUp(c.BrandLvPrice[h], c.BrandLvPriceMonada[h]);  // scr_LauMarketing
  c.BrandLv[h] += 1;
  c.CustomerFrequency[h] += rateStep;
  MarketingTem* panel = marketingPanel();
  if (panel) panel->refreshGuestRate();
  refreshPriceText();
  c.BrandImageBarLv[h] = soundBar(c.BrandImageBarLv[h]) + 1;
  // A bar at 19 becomes 20 here and is exchanged for a rank at once.
  if (c.BrandImageBarLv[h] >= rankBar) rankUp(c);
}

void brandLvButton::onTapRelease() {
  if (!panelWaits() || canPress != 1) return;
  // The poll runs every 15 frames, so canBuy may be out of date by the time of the tap.
  testAffordability();
  if (canBuy != 1) {
    showToast<NotEnoughCashUI>();
    return;
  }
  buyBrandLevel();
  Co().Saving();
  raiseRefreshGoldPerMinute();
  const ArtSUK& a = Art();
  emitParticles(a.SnameM33, x, y, a.UpgradeCashDrawP, 5);
  emitParticles(a.SnameM33, x, y, a.UpgradeCoinDrawP, 5);
}

void brandLvButton::onPressHold() {
  if (!panelWaits()) return;
  if (hold.build(canPress == 1)) arm(holdRepeat, int(HoldRepeat::firstDelay));
}

// A repeat that cannot pay arms no next one: the hold stays on until the finger leaves.
void brandLvButton::repeatBuy() {
  if (hold.Holding != 1 || !panelWaits()) return;
  testAffordability();
  if (canBuy != 1) return;
  const ArtSUK& a = Art();
  emitParticles(a.SnameM33, x, y, a.UpgradeCashDrawP);
  emitParticles(a.SnameM33, x, y, a.UpgradeCoinDrawP);
  emitParticles(a.SnameM33, x, y, a.tapButtonFXP);
  buyBrandLevel();
  arm(holdRepeat, hold.nextDelay(fastestRepeat));
}

void brandLvButton::onGlobalRelease() {
  if (!hold.end()) return;
  disarm(holdRepeat);
  // The held purchases are saved here together, once the finger leaves.
  Co().Saving();
  raiseRefreshGoldPerMinute();
}

void brandLvButton::onDestroy() {
  if (rt::Instance* arrow = rt::world().find(ArrowID)) arrow->destroy();
}

// The price caption stands over the button, so the button draws it above itself.
void brandLvButton::onDraw(rt::Draw& d) {
  drawSelf(d);
  d.setFont(rt::Font::font18);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, drawCountIcon(d, Counts::cash, priceX, priceY, rewardText), priceY, rewardText);
}
