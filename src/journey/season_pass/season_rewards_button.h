#pragma once
// The season pass button, shown while the season pass runs: the tiers the season's stars
// unlock, a green picture while a reward waits, the stars toward the next tier, and the
// roll of the premium items when a season has none yet. A tap opens the season panel.
#include "runtime/core/instance.h"

class SeasonRewardsButton : public rt::Instance {
 public:
  static constexpr double homeX = 385, homeY = 145, buttonDepth = -29;
  enum Timer { pulseStep = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({pulseStep});
  void onCreate() override;
  void onTimer(int slot) override;
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  void refreshSeasonTiers();
  void pulseSeasonButton();  // a season star has landed (SeasonStarLanded)

  double size = 1;
  int pulsePhase = 0;  // 0 at rest, 1 growing, 2 shrinking
};

// The stars the button counts: those already landed from a battle's fly-in.
double seasonStarsShown();
