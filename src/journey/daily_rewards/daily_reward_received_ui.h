#pragma once
// The toast that confirms a daily claim; a new one comes with every claim.
#include "presentation/toasts.h"

class DailyRewardReceivedUI : public ToastPop {
 public:
  DailyRewardReceivedUI();
};
