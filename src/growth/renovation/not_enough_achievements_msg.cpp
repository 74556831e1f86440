#include "growth/renovation/not_enough_achievements_msg.h"

#include "presentation/sprite_table.h"

namespace {
constexpr ToastSpec notEnoughAchievements{spr_notEnoughAchievements, 250, 360, 300, -46};
}

NotEnoughAchievementsMsg::NotEnoughAchievementsMsg() : ToastPop(notEnoughAchievements) {}
