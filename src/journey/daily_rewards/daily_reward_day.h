#pragma once
// The seven-day cycle of daily rewards: what each day gives and where its card stands on
// the panel. Nothing is random; after day 7 the cycle starts again at day 1.
#include "inventory/chests/chest_kind.h"

enum class DailyRewardKind { gems, chest, boosterCard };

struct DailyRewardDay {
  DailyRewardKind kind;
  int gems;         // gems days only
  ChestKind chest;  // chest days only
  int picture;      // the reward shown on the day's card
  double cardX, cardY;
};

inline constexpr int dailyRewardDays = 7;

// Day 1..7; any other number reads as the nearest day.
const DailyRewardDay& dailyRewardDay(int day);
// The day the next claim takes: the days claimed in this cycle plus one.
int dailyRewardDayDue(double received);
// Grants one day's reward: gems, an unopened chest or a 5-minute booster card. The caller
// saves; the booster card saves itself with the booth.
void grantDailyRewardDay(int day);
