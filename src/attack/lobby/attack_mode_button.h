#pragma once
// The attack button of the bottom bar: locked until attack mode is revealed, then it opens
// the lobby, and it glows once electricity is full.
#include "runtime/core/instance.h"
#include "runtime/draw/view.h"

class AttackModeButton : public rt::Instance {
 public:
  static constexpr double homeX = rt::screenMidX, homeY = 1205, homeDepth = -28, arrowDepth = -29;
  static constexpr double strongDepth = -32, strongArrowDepth = -33;
  static constexpr int readyDelayFrames = 2, glowFrames = 60, idleHintFrames = 2700;
  enum Timer { showReady = 0, pulseAttackGlow = 1, showIdleAttackHint = 2 };
  static constexpr rt::TimerSlots timers =
      rt::Instance::timers.with({showReady, pulseAttackGlow, showIdleAttackHint});

  void onCreate() override;
  void onTimer(int slot) override;
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  // The locked or unlocked picture, and the tutorial arrow while attack mode is new.
  void refreshAttackButton();
  void showAttackReady();
  // The leaderboard ranking lives here so that it runs while the lobby is closed.
  void rerankPvPLeaderboard();

  rt::InstanceId tutorialArrow = rt::noInstance, idleHintArrow = rt::noInstance;
  bool idleHintAllowed = false;
  bool TutotrialArrowStrongDepth = false;
  bool ready = false;  // the hammer's look

 private:
  void removeIdleHint();
};
