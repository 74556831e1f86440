/*
 * Supplies the fixed picture and numbers with which ToastPop shows this toast.
 */
#include "journey/daily_reward_received_ui.h"

#include "presentation/sprite_table.h"

namespace {
constexpr ToastSpec dailyRewardReceived{spr_toastDailyReward, 250, 360, 300, -46};
}

DailyRewardReceivedUI::DailyRewardReceivedUI() : ToastPop(dailyRewardReceived) {}
