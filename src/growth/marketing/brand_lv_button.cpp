/*
 * Sells brand levels of the live hotel, each dearer than the last and each adding a little to the
 * guest arrivals. A tap or a held repeat reaches buy, which hands over to buyBrandLevel for the
 * payment, the next price, the new rate and the rank bar. When the bar fills, rankUp raises the
 * marketing rank and pays gems. The open panel is told of the new rate, as it keeps a computed
 * copy.
 */
#include "growth/marketing/brand_lv_button.h"

#include "growth/marketing/marketing_tem.h"
#include "presentation/art_suk.h"
#include "presentation/count_icons.h"
#include "presentation/fonts.h"
#include "presentation/screen_shake.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/achievement_progress.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/telemetry.h"
#include "state/tiered_routines.h"
#include "tower/hud/diamond.h"
#include "tower/play/tower_geometry.h"

namespace {

constexpr int h = tower::liveHotel;
// A price of 100 becomes 385 after one level. One rateStep shows on the panel as about 0.36 guests
// a minute before bonuses.
constexpr double priceGrowth = 3.85, rateStep = 0.001;
constexpr int rankBar = 20, rankGems = 2;
constexpr MoneyButtonRules brandRules{.buySprite = spr_miniUpgradeButton,
                                      .lockedSprite = spr_miniUpgradeButtonLocked,
                                      .depth = brandLvButton::buttonDepth,
                                      .affordEvery = 15,
                                      .fastestRepeat = 1.5,
                                      .tapBurst = 5,
                                      .refreshesIncome = true,
                                      .appears = false};

// A bar read back damaged counts from empty, so the next rank still comes.
double soundBar(double bar) { return bar >= 0 && bar < rankBar ? bar : 0; }

// Emptying the bar as the rank rises makes each rank cost another 20 levels. The gems fly from
// (405, 441), where the panel draws its gem.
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

// The stored price stays undiscounted and the card is applied on each read, so growth never
// compounds on a reduced price. With a card value of 0.1, a stored 200 is sold at 180 in the same
// tier.
TieredAmount brandLevelPrice() {
  const Controller& c = Co();
  return {c.BrandLvPrice[h] * (1 - c.Card_MarketingCost), c.BrandLvPriceMonada[h]};
}

brandLvButton::brandLvButton() : PanelMoneyButton(brandRules) {}

void brandLvButton::placeButton() {
  x = placeX;
  y = placeY;
  reloadPrice();
}

void brandLvButton::refreshPriceTexts() { rewardText = tieredText(myPrice, myPriceMonada); }

TieredAmount brandLvButton::price() const { return brandLevelPrice(); }

bool brandLvButton::panelWaits() const { return marketingPanelWaits(); }

void brandLvButton::buyBrandLevel(TieredAmount price) {
  Controller& c = Co();
  if (dropTutorialPointer()) scr_walkPath("Tutorial 8 (Marketing)");
  countTowardAchievement(c.UpdatedBrandImage, 1);
  playEffectSound("snd_tapSound");
  playEffectSound("snd_coinCashInc");
  c.scr_payMoney(price.value, price.tier);
  c.BrandLvPrice[h] *= priceGrowth;
  pressBump();
  // Growth can push the value past its tier, so value and tier are brought back in step before
  // reloadPrice reads them.
  tieredNormaliseUp(c.BrandLvPrice[h], c.BrandLvPriceMonada[h]);  // scr_LauMarketing
  c.BrandLv[h] += 1;
  c.CustomerFrequency[h] += rateStep;
  MarketingTem* panel = marketingPanel();
  if (panel) panel->refreshGuestRate();
  reloadPrice();
  // At 19 this level makes 20 and ranks up; a damaged 25 counts as 0 and becomes 1.
  c.BrandImageBarLv[h] = soundBar(c.BrandImageBarLv[h]) + 1;
  if (c.BrandImageBarLv[h] >= rankBar) rankUp(c);
}

// The extra particles belong to held repeats only; a single tap goes straight to the purchase.
void brandLvButton::buy(TieredAmount price) {
  if (repeating()) {
    const ArtSUK& a = Art();
    emitParticles(a.SnameM33, x, y, a.UpgradeCashDrawP);
    emitParticles(a.SnameM33, x, y, a.UpgradeCoinDrawP);
    emitParticles(a.SnameM33, x, y, a.tapButtonFXP);
  }
  buyBrandLevel(price);
}

// The price caption stands over the button, so the button draws it above itself.
void brandLvButton::onDraw(rt::Draw& d) {
  drawSelf(d);
  d.setFont(Font::font18);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, drawCountIcon(d, Counts::cash, priceX, priceY, rewardText), priceY, rewardText);
}
