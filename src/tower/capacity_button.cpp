/*
 * Sells seats for the open panel's floor and draws the button in its priced, level-locked or maxed
 * form. The price, level requirement and seat counts live in the Controller; the button holds only
 * copies for display, which reloadPrice refreshes after a purchase. Timers place the button and
 * keep its affordability picture current, while a tap repeats the checks before buySeat changes
 * anything.
 */
#include "tower/capacity_button.h"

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
#include "tower/tower_geometry.h"
#include "tower/upgrade_tem.h"
#include "tower/held_index.h"

namespace {
constexpr int h = tower::liveHotel;
constexpr int affordEvery = 15;
constexpr double seatReqGrowth = 100;
// Each seat multiplies the next seat's price three times over, by n = seats before it.
constexpr double seatPriceFactors[3] = {910000, 9100000, 9100000};
}  // namespace

void capacityButton::onCreate() {
  PanelMoneyButton::onCreate();
  sprite_index = spr_seatButton;
  depth = -33;  // over the sheet
  // Placing runs before the first affordability test, so Maxed is already set when that test picks
  // a picture.
  arm(place, 2);
  arm(affordability, 5);
}

void capacityButton::onTimer(int slot) {
  switch (slot) {
    case place: {
      x = placeX;
      y = placeY;
      reloadPrice();
      const Controller& c = Co();
      if (c.TotalSpot[h][floor()] >= maxSeats) {
        Maxed = 1;
        sprite_index = spr_seatButtonMaxed;
      }
      visible = c.UpgradeTemLock[h][floor()] == 0;
      break;
    }
    case affordability:
      testAffordability();
      // The timer re-arms itself, so the picture follows the balance every 15 frames.
      arm(affordability, affordEvery);
      break;
    default:
      PanelMoneyButton::onTimer(slot);
  }
}

void capacityButton::refreshSeatTexts() {
  rewardText = tieredText(myPrice, myPriceMonada);
  if (UpgradeTem* p = panel()) p->rewardText3 = heldIndex(Co().StructureAmount[h][floor()], 0, 8);
}

void capacityButton::reloadPrice() {
  const Controller& c = Co();
  myPrice = c.SeatPrice[h][floor()];
  myPriceMonada = c.SeatPriceMonada[h][floor()];
  refreshSeatTexts();
}

void capacityButton::testAffordability() {
  const Controller& c = Co();
  canBuy = scr_canBuyLoop(c.Money, c.MoneyMonada, c.SeatPrice[h][floor()], c.SeatPriceMonada[h][floor()]) ? 1 : 0;
  // Without the Maxed test, the repeating check would replace the maxed picture.
  if (Maxed == 0) sprite_index = canBuy == 1 ? spr_seatButton : spr_seatButtonLocked;
}

bool capacityButton::levelMeetsRequirement() const {
  const Controller& c = Co();
  return c.FloorTotalLevel[h][floor()] >= c.SeatsLevelReq[h][floor()];
}

void capacityButton::buySeat() {
  Controller& c = Co();
  const int f = floor();
  addScreenShake(1);
  playEffectSound("snd_tapSound");
  pressEffect(1);
  // Paid before the loop below, which overwrites these same two fields with the next price.
  c.scr_payMoney(c.SeatPrice[h][f], c.SeatPriceMonada[h][f]);
  // Read before the count goes up, so the new price uses the seats held before this purchase.
  const double n = c.StructureAmount[h][f];
  for (double factor : seatPriceFactors) {
    c.SeatPrice[h][f] *= factor * n;
    // Normalising after each factor keeps the value small and moves the growth into the tier. With
    // n = 1, a price of 5 at tier 0 becomes 4.55 at tier 1, 41.405 at tier 3, then 376.7855 at
    // tier 5.
    tieredNormaliseUp(c.SeatPrice[h][f], c.SeatPriceMonada[h][f]);
  }
  c.StructureAmount[h][f] += 1;
  c.CurrentSpots[h][f] += 1;
  c.TotalSpot[h][f] += 1;
  if (c.TotalSpot[h][f] >= maxSeats) {
    Maxed = 1;
    sprite_index = spr_seatButtonMaxed;
  }
  // Must follow the new price and StructureAmount, since both texts are built from them.
  reloadPrice();
  c.SeatsLevelReq[h][f] += seatReqGrowth;
  burstMoney(8);
  // Saved last, so the payment, the seat and the raised requirement are stored together.
  c.Saving();
}

void capacityButton::onTapRelease() {
  if (canPress != 1 || !panelWaits() || !visible || !levelMeetsRequirement()) return;
  // Tested again because the timer's answer can be up to 15 frames old, and buySeat pays without
  // checking the balance.
  testAffordability();
  // Having the money is not enough at the cap: this keeps buySeat from going past maxSeats.
  if (Co().TotalSpot[h][floor()] >= maxSeats) canBuy = 0;
  if (canBuy == 1)
    buySeat();
  else
    showToast<NotEnoughCashUI>();
}

void capacityButton::onDraw(rt::Draw& d) {
  if (Maxed == 1) {
    drawSelf(d);
    return;
  }
  d.setFont(rt::Font::font18);
  d.setHalign(rt::HAlign::center);
  drawSelf(d);
  if (levelMeetsRequirement()) {
    // drawCountIcon draws the cash icon and returns the x at which the price text goes.
    draw_outline(d, drawCountIcon(d, Counts::cash, x + 15, y, rewardText), y, rewardText);
    return;
  }
  // The lock goes over the button drawn above, and the required level takes the place of the
  // price.
  d.sprite(spr_levelLockButton, 0, x, y, image_xscale, image_yscale, 0, image_blend, image_alpha);
  draw_outline(d, x + 30, y - 33, "Requires:");
  draw_outline(d, x + 30, y - 1, "Lv " + realText(Co().SeatsLevelReq[h][floor()]));
}
