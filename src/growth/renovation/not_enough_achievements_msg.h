#pragma once
// The toast of a renovation that has the cash but not the claimed achievements.
#include "presentation/toasts.h"

class NotEnoughAchievementsMsg : public ToastPop {
 public:
  NotEnoughAchievementsMsg();
};
