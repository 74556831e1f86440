/*
 * Starts, counts down and restores the mini boosts, and counts the ad multiplier down by the
 * minute. Amounts wait in the Spawn fields until applyMiniBoostQueue moves one into its factor on
 * the Controller. From then on that boost's own timer re-arms itself until the time is used up,
 * which removes the icon and sets the factor back to 1. A factor above 1 at creation means a boost
 * was still running, and its icon and timer are brought back.
 */
#include "shop/mini_boosts/mini_boosts_controll.h"

#include "runtime/core/world.h"
#include "shop/ad_multiplier/three_times_ad.h"
#include "shop/mini_boosts/mini_boost_kinds.h"
#include "state/controller.h"

namespace {

constexpr MiniBoost order[miniBoostKinds] = {MiniBoost::coins, MiniBoost::guests, MiniBoost::serve};

// Needs the three tick slots to be numbered one after the other in the order of MiniBoost, to
// match the cases in onTimer.
int tickSlot(MiniBoost k) { return miniBoostsControll::tickCoinsMiniBoost + int(k); }

bool running(const MiniBoostKind& k) { return Co().*k.factor > 1; }

}  // namespace

void miniBoostsControll::onCreate() {
  SpawnCoins = SpawnCustomers = SpawnServeSpeed = 0;
  for (MiniBoost k : order)
    if (running(miniBoostKind(k))) {
      arm(restoreMiniBoostIcons, queueFrames);
      return;
    }
}

void miniBoostsControll::onTimer(int slot) {
  switch (slot) {
    case tickCoinsMiniBoost: tickMiniBoost(MiniBoost::coins); break;
    case tickGuestsMiniBoost: tickMiniBoost(MiniBoost::guests); break;
    case tickServeMiniBoost: tickMiniBoost(MiniBoost::serve); break;
    case restoreMiniBoostIcons: restoreOneIcon(); break;
    case tickAdMultiplier: takeAdMultiplierMinute(); break;
    case applyMiniBoostQueue: takeQueuedBoost(); break;
    default: break;
  }
}

// Gives a reference so that takeQueuedBoost can clear the very field it has used.
double& miniBoostsControll::queued(MiniBoost k) {
  switch (k) {
    case MiniBoost::coins: return SpawnCoins;
    case MiniBoost::guests: return SpawnCustomers;
    case MiniBoost::serve: break;
  }
  return SpawnServeSpeed;
}

void miniBoostsControll::startMiniBoost(MiniBoost k) {
  const MiniBoostKind& kind = miniBoostKind(k);
  Controller& c = Co();
  // A boost started again while it runs keeps its icon and slot in the stack, and only its time
  // goes back to 1:59.
  if (!kind.icon()) kind.makeIcon();
  arm(tickSlot(k), secondFrames);
  c.*kind.mins = miniBoostMinutes;
  c.*kind.secs = miniBoostSeconds;
}

void miniBoostsControll::tickMiniBoost(MiniBoost k) {
  const MiniBoostKind& kind = miniBoostKind(k);
  Controller& c = Co();
  c.*kind.secs -= 1;
  if (c.*kind.secs < 0) {
    c.*kind.secs = 59;
    c.*kind.mins -= 1;
  }
  // Minute 0 still counts, so the boost ends one tick after 0:00: from 1:59 that is the 120th
  // tick, when the minutes reach -1.
  if (c.*kind.mins >= 0) {
    arm(tickSlot(k), secondFrames);
    return;
  }
  if (MiniBoosterDraw* icon = kind.icon()) icon->destroy();
  c.*kind.mins = miniBoostMinutes;
  c.*kind.secs = miniBoostSeconds;
  c.*kind.factor = 1;
}

void miniBoostsControll::takeQueuedBoost() {
  for (MiniBoost k : order) {
    double& amount = queued(k);
    if (!(amount > 0)) continue;
    // Added to the factor, not put in its place: a running 1.5 and a queued 0.5 make 2, with the
    // full time again.
    Co().*miniBoostKind(k).factor += amount;
    amount = 0;
    startMiniBoost(k);
    break;
  }
  // One boost is taken per run; whatever is still queued gets another run queueFrames later.
  for (MiniBoost k : order)
    if (queued(k) > 0) {
      arm(applyMiniBoostQueue, queueFrames);
      return;
    }
}

void miniBoostsControll::restoreOneIcon() {
  for (MiniBoost k : order) {
    const MiniBoostKind& kind = miniBoostKind(k);
    // An icon on screen marks its boost as restored, so each run moves on to the next kind, and
    // the chain ends when a run finds none left.
    if (!running(kind) || kind.icon()) continue;
    kind.makeIcon();
    arm(tickSlot(k), secondFrames);
    arm(restoreMiniBoostIcons, queueFrames);
    return;
  }
}

// The seconds stay as they are: only the catch-up after time away counts them.
void miniBoostsControll::takeAdMultiplierMinute() {
  Controller& c = Co();
  c.CurrentAdMultiplierMins -= 1;
  // Borrows an hour when the minutes run out: 1h 0m becomes 0h 59m, while 0h 0m takes the hours to
  // -1 and ends the multiplier.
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
