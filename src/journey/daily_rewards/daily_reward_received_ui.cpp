/*
 * Sets up the shared toast base with one fixed spec and adds no behaviour of its own.
 */
#include "journey/daily_rewards/daily_reward_received_ui.h"

#include "presentation/sprite_table.h"
#include "runtime/draw/view.h"

namespace {
constexpr ToastSpec dailyRewardReceived{spr_toastDailyReward, 250, rt::screenMidX, 300, -46};
}

DailyRewardReceivedUI::DailyRewardReceivedUI() : ToastPop(dailyRewardReceived) {}
