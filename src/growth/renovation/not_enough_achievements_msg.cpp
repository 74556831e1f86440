/*
 * Defines the toast purely by its spec: ToastPop receives the constants and supplies the
 * behaviour.
 */
#include "growth/renovation/not_enough_achievements_msg.h"

#include "presentation/sprite_table.h"
#include "runtime/draw/view.h"

namespace {
constexpr ToastSpec notEnoughAchievements{spr_notEnoughAchievements, 250, rt::screenMidX, 300, -46};
}

NotEnoughAchievementsMsg::NotEnoughAchievementsMsg() : ToastPop(notEnoughAchievements) {}
