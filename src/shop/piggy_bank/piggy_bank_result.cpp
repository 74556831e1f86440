/*
 * Books the bank's payout and, separately, animates it. breakPiggyBank changes the Controller and
 * returns the sum; PiggyBankResult draws its own Payout, which the reset gem count does not touch.
 * The popup's two timers chain: the first shows it and arms the second, which closes it.
 */
#include "shop/piggy_bank/piggy_bank_result.h"

#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/draw/draw.h"
#include "runtime/services/random.h"
#include "shop/packs/diamond_shooter_fx.h"
#include "state/amount_text.h"
#include "state/controller.h"

namespace {
constexpr double topLevel = 5, restartGems = 50;
constexpr double piggyDy = -20, piggyScale = 1.6, payoutDy = 70;
}  // namespace

double piggyBankPayout(bool goldKey) {
  const Controller& c = Co();
  // 120 gems at level 2 give 120 + 24 = 144, or 288 with the gold key; rounding before the
  // doubling makes that exactly twice.
  const double payout = rt::roundNearest(c.PiggyBankDiamonds + c.PiggyBankDiamonds * c.PiggyBankLv / 10);
  return goldKey ? payout * 2 : payout;
}

double breakPiggyBank(bool goldKey) {
  Controller& c = Co();
  // Worked out first, since the lines below change the level and gems it depends on.
  const double payout = piggyBankPayout(goldKey);
  if (c.PiggyBankLv < topLevel) c.PiggyBankLv += 1;
  c.Diamonds += payout;
  c.TotalGemsGained += payout;
  c.PiggyBankDiamonds = restartGems;
  return payout;
}

void PiggyBankResult::onCreate() {
  temParent::onCreate();
  TargetY = restY;
  depth = popupDepth;
  visible = false;
  playEffectSound("snd_lvUP");
  playEffectSound("snd_LampStore");
  arm(showPayout, showFrames);
}

void PiggyBankResult::onTimer(int slot) {
  switch (slot) {
    case showPayout:
      showerGems(showerShots);
      visible = true;
      arm(slideOut, shownFrames);
      break;
    case slideOut: closePanel(); break;
    // The base class's own timers must still reach it.
    default: temParent::onTimer(slot);
  }
}

void PiggyBankResult::onDraw(rt::Draw& d) {
  PopupVeil(d, DarkAlpha, veil::standard);
  const rt::Look look{.scale = rt::uniform(Size), .alpha = Alpha};
  d.sprite(spr_piggyBankResult, 0, {x, y}, look);
  const int piggy = KeyID == "GoldKey" ? spr_piggyBankGoldIcon : spr_piggyBankIcon;
  d.sprite(piggy, 0, {x, y + piggyDy}, {.scale = rt::uniform(piggyScale * Size), .alpha = Alpha});
  d.setFont(Font::font27);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x, y + payoutDy, "+" + groupedWholeText(Payout));
}
