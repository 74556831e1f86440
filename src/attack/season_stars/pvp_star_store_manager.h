#pragma once
// Throws the season stars won in battles, one at a time, at the next start of Play; each
// star flies into the season button, whose count rises as it lands.
#include "runtime/core/instance.h"

class PvPStarStoreManager : public rt::Instance {
 public:
  static constexpr int firstWait = 12;
  enum Timer { launchSeasonStar = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({launchSeasonStar});
  void onCreate() override { arm(launchSeasonStar, firstWait); }
  void onTimer(int slot) override;
  void onDraw(rt::Draw&) override {}

  double TotalStarsToThrow = 0;  // set by the creator at once
};
