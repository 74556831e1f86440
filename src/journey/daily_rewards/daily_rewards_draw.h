#pragma once
// The daily-reward panel: the seven days of the cycle with the days claimed so far, the
// status of the next reward (ready, the time left, or offline) and, while a reward is
// ready, the claim button on its day. It holds its opener (the shop when one is open, else
// the play screen) and hands it back 20 frames after its close button closes it.
#include <array>
#include <string>

#include "journey/daily_rewards/daily_reward_day.h"
#include "presentation/focus_panel.h"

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

  // Days 1..6 show claimed up to the days claimed in this cycle; day 7 never does.
  void refreshDailyRewardCards();

  rt::InstanceId myXButton = rt::noInstance;
  std::array<bool, dailyRewardDays - 1> claimed{};

 private:
  void drawStatus(rt::Draw& d) const;
};

// The time left to the next reward as the panel shows it: seven hours and five minutes
// read "7h 05m".
std::string dailyRewardTimeLeftText(int hours, int minutes);
