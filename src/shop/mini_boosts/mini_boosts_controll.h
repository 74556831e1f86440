#pragma once
// The timer object of the play screen: the advert income multiplier's minute tick, and
// the three mini boosters, queued, started, counted down by the second and shown again
// with a new play screen.
#include "runtime/core/instance.h"
#include "shop/mini_boosts/mini_booster_draw.h"

class miniBoostsControll : public rt::Instance {
 public:
  void onCreate() override;  // boosters still running get their icons back
  void onTimer(int slot) override;

  // The ticks of the boosters coins, guests and serve, one second apart.
  // tickAdMultiplier: armed a second ahead by every multiplier step and at the start of
  // play while the multiplier runs; then once a minute until it ends.
  // applyMiniBoostQueue: armed a frame ahead at the end of every chest.
  enum Timer {
    tickCoinsMiniBoost = 0,
    tickGuestsMiniBoost = 1,
    tickServeMiniBoost = 2,
    restoreMiniBoostIcons = 9,
    tickAdMultiplier = 10,
    applyMiniBoostQueue = 11
  };
  static constexpr rt::TimerSlots timers =
      rt::Instance::timers.with({tickCoinsMiniBoost, tickGuestsMiniBoost, tickServeMiniBoost,
                                 restoreMiniBoostIcons, tickAdMultiplier, applyMiniBoostQueue});
  void applyMiniBoostQueueNext() { arm(applyMiniBoostQueue, 1); }
  void tickAdMultiplierIn(int frames) { arm(tickAdMultiplier, frames); }
  static constexpr int minuteFrames = 3600, secondFrames = 60, queueFrames = 2;

  // Amounts waiting to be added to each booster's factor.
  double SpawnCoins = 0, SpawnCustomers = 0, SpawnServeSpeed = 0;

  // The booster's icon if it has none, its tick restarted and its time back to 1:59.
  void startCoinsMiniBoost() { startMiniBoost(MiniBoost::coins); }
  void startGuestsMiniBoost() { startMiniBoost(MiniBoost::guests); }
  void startServeMiniBoost() { startMiniBoost(MiniBoost::serve); }

 private:
  void startMiniBoost(MiniBoost k);
  void tickMiniBoost(MiniBoost k);
  void takeQueuedBoost();       // one kind a run, the first with an amount queued
  void restoreOneIcon();        // one kind a run, the first running without its icon
  double& queued(MiniBoost k);  // SpawnCoins, SpawnCustomers or SpawnServeSpeed
  // A minute off the multiplier's time; past 0:00 the multiplier is off again.
  void takeAdMultiplierMinute();
};
