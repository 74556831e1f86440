#pragma once
// The tutorial dispatcher of the play screen.
#include "runtime/core/instance.h"

// Stand-in: the journey work completes it with the tutorials it starts. Until the tutorial
// boxes exist, first play runs as its guest alone: 100 frames in, the tutorial guest comes
// in place of the two greeting boxes, and its payment ends first play in place of the
// first-sale box; the attack tutorial hands the main screen back at once, so the next
// pending unlock is revealed, and the electric-attack tutorial goes straight to the name
// panel that ends it.
class TutorialControll : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;

  enum Timer { startFirstPlayTutorial = 0, showAttackTutorial = 1, showFirstSaleTutorial = 2 };
  static constexpr rt::TimerSlots timers =
      rt::Instance::timers.with({startFirstPlayTutorial, showAttackTutorial, showFirstSaleTutorial});

  int Tutorial1 = 0;         // 1 while first play waits to start
  int CanShowTutorial5 = 0;  // 1 once the tutorial guest has paid
  int SentByIdleMenu = 0;    // 1 when the offline panel raised checkPendingTutorials

  void checkPendingTutorials();

 private:
  void spawnTutorialGuest();
  void endFirstPlay();
};
