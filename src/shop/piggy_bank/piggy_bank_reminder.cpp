/*
 * Runs a hold and then a fade: the timer set in onCreate only raises fading, and onStep then
 * lowers Alpha until the reminder destroys itself. onDraw reads the gem count live, so a top-up
 * during the hold shows without a restart.
 */
#include "shop/piggy_bank/piggy_bank_reminder.h"

#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/amount_text.h"
#include "state/controller.h"

namespace {
constexpr double textDy = 22, badgeDy = -40;
}  // namespace

void PiggyBankReminder::onCreate() {
  x = homeX;
  y = homeY;
  depth = homeDepth;
  sprite_index = spr_piggyBankReminder;
  arm(startFading, holdFrames);
}

void PiggyBankReminder::onTimer(int slot) {
  if (slot == startFading) fading = true;
}

void PiggyBankReminder::onStep() {
  if (!fading) return;
  Alpha -= fadeStep;
  // From 1 in steps of 0.085, the twelfth step falls below 0 and ends it.
  if (Alpha < 0) destroy();
}

void PiggyBankReminder::onDraw(rt::Draw& d) {
  d.sprite(sprite_index, 0, {x, y}, {.alpha = Alpha});
  const Controller& c = Co();
  // The number is drawn without Alpha, so it vanishes on the second fading step (0.83) instead of
  // fading.
  if (Alpha > textFrom) {
    d.setFont(Font::font23);
    d.setHalign(rt::HAlign::center);
    draw_outline(d, x, y + textDy, realText(c.PiggyBankDiamonds));
  }
  if (c.PiggyBankDiamonds >= c.PiggyBankCapacity)
    d.sprite(spr_piggyBankReminderFull, 0, {x, y + badgeDy}, {.alpha = Alpha});
}

void remindOfPiggyBank() {
  if (!rt::world().first<PiggyBankReminder>())
    rt::world().create<PiggyBankReminder>(PiggyBankReminder::homeX, PiggyBankReminder::homeY,
                                          PiggyBankReminder::homeDepth);
}
