#pragma once
// The invisible tap target over an opponent floor: a tap released on it strikes the floor
// 6 frames later, if the battle allows. It draws the floor's hit-point bar and its sparks.
#include "attack/battle/trailing_bar.h"
#include "runtime/core/instance.h"

class InvisEnemyFloorButton : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onTapRelease() override;
  void onDraw(rt::Draw& d) override;

  enum Timer {
    setUpFloor = 0,
    followFloor = 1,
    strikeFloor = 2,
    drainHpBar = 3,
    startSparks = 4,
    emitSpark = 5,
    playDischarge = 6,
    showTapHint = 7,
  };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with(
      {setUpFloor, followFloor, strikeFloor, drainHpBar, startSparks, emitSpark, playDischarge, showTapHint});
  static constexpr int strikeDelay = 6;
  static constexpr double lowestTapY = 1040;     // the hammer and the electricity bar lie below
  static constexpr double fastestDownFlick = 5;  // a tower coasting down faster is not aimed at

  int idd = 0;  // the floor, set by the creator
  double HpDelayDraw = 0;
  double HpDelayDrainSpeed = trailingRestSpeed;
  double miniSparksHold = 0;

  void resetFloorHpBar();

 private:
  void setUp();
  void strike();
  void payFallenFloor();
  void drainBar();
  void sparkle();
};
