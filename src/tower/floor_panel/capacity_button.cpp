/*
 * Sells seats on the panel's floor and draws the button as maxed, buyable or locked behind a floor
 * level. The counts, price and level requirement live in the controller, so the hooks given to
 * PanelMoneyButton read them from there for the current floor. A purchase pays the old price,
 * derives the next one from the seats already owned, and only then raises the counts and reloads
 * the price.
 */
#include "tower/floor_panel/capacity_button.h"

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
#include "tower/common/held_index.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/play/tower_geometry.h"

namespace {
constexpr int h = tower::liveHotel;
constexpr double seatReqGrowth = 100;
// Each seat multiplies the next seat's price three times over, by n = seats before it.
constexpr double seatPriceFactors[3] = {910000, 9100000, 9100000};
constexpr MoneyButtonRules seatRules{.buySprite = spr_seatButton,
                                     .lockedSprite = spr_seatButtonLocked,
                                     .depth = -33,
                                     .affordEvery = 15,
                                     .fastestRepeat = 0,
                                     .tapBurst = 8,
                                     .refreshesIncome = false,
                                     .appears = true};  // over the sheet; no hold
}  // namespace

capacityButton::capacityButton() : PanelMoneyButton(seatRules) {}

void capacityButton::placeButton() {
  x = placeX;
  y = placeY;
  reloadPrice();
  const Controller& c = Co();
  if (c.TotalSpot[h][floor()] >= maxSeats) {
    Maxed = 1;
    sprite_index = spr_seatButtonMaxed;
  }
  // Visible only at lock 0. Ascension sets the lock to 2, so the button stays hidden on a freshly
  // reset floor, and takesTaps() refuses a hidden button.
  visible = c.UpgradeTemLock[h][floor()] == 0;
}

void capacityButton::refreshPriceTexts() {
  rewardText = tieredText(myPrice, myPriceMonada);
  // The count is held to 0..8 before the panel gets it, whatever the saved value is.
  if (UpgradeTem* p = panel()) p->rewardText3 = heldIndex(Co().StructureAmount[h][floor()], 0, 8);
}

TieredAmount capacityButton::price() const {
  const Controller& c = Co();
  return {c.SeatPrice[h][floor()], c.SeatPriceMonada[h][floor()]};
}

bool capacityButton::takesTaps() const { return visible && levelMeetsRequirement(); }

// Asks the saved count rather than Maxed, which only chooses the look.
bool capacityButton::soldOut() const { return Co().TotalSpot[h][floor()] >= maxSeats; }

bool capacityButton::levelMeetsRequirement() const {
  const Controller& c = Co();
  return c.FloorTotalLevel[h][floor()] >= c.SeatsLevelReq[h][floor()];
}

void capacityButton::buySeat(TieredAmount price) {
  Controller& c = Co();
  const int f = floor();
  addScreenShake(1);
  playEffectSound("snd_tapSound");
  pressEffect();
  c.scr_payMoney(price.value, price.tier);
  // Read before the count goes up: the price grows by the seats owned before this purchase.
  const double n = c.StructureAmount[h][f];
  // n enters once per factor, so the growth carries n cubed: from 2 seats the price rises by about
  // 7.5e19 x 8. Normalising after each factor moves the excess into the tier before the next
  // multiplication.
  for (double factor : seatPriceFactors) {
    c.SeatPrice[h][f] *= factor * n;
    tieredNormaliseUp(c.SeatPrice[h][f], c.SeatPriceMonada[h][f]);
  }
  // The three counts rise together: this one drives the price and the panel's number, while
  // TotalSpot decides the cap.
  c.StructureAmount[h][f] += 1;
  c.CurrentSpots[h][f] += 1;
  c.TotalSpot[h][f] += 1;
  if (c.TotalSpot[h][f] >= maxSeats) {
    Maxed = 1;
    sprite_index = spr_seatButtonMaxed;
  }
  // Must follow the price change, or the button would keep showing the price just paid.
  reloadPrice();
  // From the 50 a reset floor starts with, the requirement runs 50, 150, 250 and so on.
  c.SeatsLevelReq[h][f] += seatReqGrowth;
}

void capacityButton::onDraw(rt::Draw& d) {
  if (Maxed == 1) {
    drawSelf(d);
    return;
  }
  d.setFont(Font::font18);
  d.setHalign(rt::HAlign::center);
  drawSelf(d);
  if (levelMeetsRequirement()) {
    draw_outline(d, x, y - captionAbove, "Add a seat");
    // drawCountIcon returns the x for the text, which keeps icon and amount together.
    draw_outline(d, drawCountIcon(d, Counts::cash, x + 15, y, rewardText), y, rewardText);
    return;
  }
  // The lock takes the button's scale, tint and alpha, so it follows the press effect.
  d.sprite(spr_levelLockButton, 0, {x, y},
           {.scale = {image_xscale, image_yscale}, .blend = image_blend, .alpha = image_alpha});
  draw_outline(d, x + 30, y - 33, "Requires:");
  draw_outline(d, x + 30, y - 1, "Lv " + realText(Co().SeatsLevelReq[h][floor()]));
}
