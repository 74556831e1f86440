/*
 * Counts the income multiplier down with a timer that arms itself again: a tick takes a minute
 * off, and the one that brings the hours below zero resets the multiplier and refreshes its icons
 * instead.
 */
#include "shop/mini_boosts_controll.h"

#include "runtime/core/world.h"
#include "shop/ad_multiplier/three_times_ad.h"
#include "state/controller.h"

void miniBoostsControll::onTimer(int slot) {
  if (slot == tickAdMultiplier) takeAdMultiplierMinute();
}

// The seconds stay as they are: only the catch-up after time away counts them.
void miniBoostsControll::takeAdMultiplierMinute() {
  Controller& c = Co();
  c.CurrentAdMultiplierMins -= 1;
  // 1:00 passes through minute -1 to 0:59; 0:00 becomes -1:59, and the negative hours end the run.
  if (c.CurrentAdMultiplierMins < 0) {
    c.CurrentAdMultiplierMins = 59;
    c.CurrentAdMultiplierHours -= 1;
  }
  if (c.CurrentAdMultiplierHours >= 0) {
    arm(tickAdMultiplier, minuteFrames);
    return;
  }
  c.CurrentAdMultiplier = 1;
  c.CurrentAdMultiplierHours = c.CurrentAdMultiplierMins = 0;
  rt::world().forEach<threeTimesAd>([](threeTimesAd& icon) { icon.refreshAdMultiplierIcon(); });
}
