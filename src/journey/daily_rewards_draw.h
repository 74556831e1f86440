#pragma once
// The daily-reward panel and the claim button of the day that is ready.
#include "runtime/core/instance.h"

// Stand-in: the daily rewards work builds the panel with its seven days and countdown, and
// the claim that grants the day and restarts the web clock's cooldown.
class DailyRewardsDraw : public rt::Instance {};

class DailyRewardClaimButton : public rt::Instance {
 public:
  int idd = 1;  // the day claimed, 1..7
};
