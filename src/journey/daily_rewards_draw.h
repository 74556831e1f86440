#pragma once
// The daily-reward panel and the claim button of the day that is ready.
#include "presentation/focus_panel.h"

// Stand-in: the daily rewards work adds the seven days, the countdown and the claim; the
// panel already holds its opener (the shop when one is open, else the play screen) and
// hands it back 20 frames after its close button closes it.
class DailyRewardsDraw : public FocusPanel {
 public:
  static constexpr double panelDepth = -40, closeX = 650, closeY = 210;
  static constexpr int handBackFrames = 20;
  enum Timer { showPanel = 0 };
  static constexpr rt::TimerSlots timers = FocusPanel::timers.with({showPanel});
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void closePanel() override;

  rt::InstanceId myXButton = rt::noInstance;
};

class DailyRewardClaimButton : public rt::Instance {
 public:
  int idd = 1;  // the day claimed, 1..7
};
