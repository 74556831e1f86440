#pragma once
// The tutorial dispatcher of the play screen: it starts first play and the tutorials that
// no feature starts itself.
#include "runtime/core/instance.h"

class TutorialControll : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;

  enum Timer { startFirstPlayTutorial = 0, showAttackTutorial = 1, showFirstSaleTutorial = 2 };
  static constexpr rt::TimerSlots timers =
      rt::Instance::timers.with({startFirstPlayTutorial, showAttackTutorial, showFirstSaleTutorial});
  static constexpr int firstPlayEvery = 100, idleHandBack = 30;
  static constexpr int attackTutorialDelay = 60, firstSaleTutorialDelay = 90;

  int Tutorial1 = 0;         // 1 while first play waits to start
  int CanShowTutorial5 = 0;  // 1 once the tutorial guest has paid
  int SentByIdleMenu = 0;    // 1 when the offline panel raised checkPendingTutorials

  void checkPendingTutorials();
};
