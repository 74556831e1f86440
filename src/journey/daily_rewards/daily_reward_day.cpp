/*
 * Holds the table of the seven daily rewards and applies one of them. The received count is turned
 * into a due day, the day selects a row, and the row's kind decides whether gems, a chest or a
 * booster card is given. Both lookups clamp their input, so a damaged count still lands on a valid
 * row.
 */
#include "journey/daily_rewards/daily_reward_day.h"

#include <algorithm>
#include <array>

#include "inventory/booster_kinds.h"
#include "inventory/boosting_booth_icon.h"
#include "inventory/grant_booster_card.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "state/controller.h"
#include "state/web_time.h"

namespace {

constexpr double col1 = 128, col2 = 360, col3 = 592, row1 = 410, row2 = 670;
constexpr int boosterDayKind = BoosterKind::X100;

// clang-format off
constexpr std::array<DailyRewardDay, dailyRewardDays> days{{
    {DailyRewardKind::gems,        45,  ChestKind::Gift,     spr_rewardDay1, col1, row1},
    {DailyRewardKind::gems,        60,  ChestKind::Gift,     spr_rewardDay2, col2, row1},
    {DailyRewardKind::chest,       0,   ChestKind::Treasure, spr_rewardDay3, col3, row1},
    {DailyRewardKind::gems,        70,  ChestKind::Gift,     spr_rewardDay4, col1, row2},
    {DailyRewardKind::chest,       0,   ChestKind::Gold,     spr_rewardDay5, col2, row2},
    {DailyRewardKind::gems,        100, ChestKind::Gift,     spr_rewardDay6, col3, row2},
    {DailyRewardKind::boosterCard, 0,   ChestKind::Gift,     spr_rewardDay7, 360,  921},
}};
// clang-format on

}  // namespace

// Days count from 1 and the table from 0. Day 0 gives the first row, day 9 the last.
const DailyRewardDay& dailyRewardDay(int day) { return days[std::clamp(day, 1, dailyRewardDays) - 1]; }

// The count is clamped to 0..6 before 1 is added: 0 gives day 1, 6 gives day 7, and 8 also gives
// day 7.
int dailyRewardDayDue(double received) {
  return std::clamp(wholeField(received), 0, dailyRewardDays - 1) + 1;
}

void grantDailyRewardDay(int day) {
  const DailyRewardDay& r = dailyRewardDay(day);
  // The kind decides which field counts. The chest named in a gems row is not granted.
  switch (r.kind) {
    case DailyRewardKind::gems: Co().Diamonds += r.gems; break;
    case DailyRewardKind::chest: addChestToInventory(r.chest, 1); break;
    case DailyRewardKind::boosterCard: grantBoosterCard(boosterDayKind, BoosterDuration::min5, 1); break;
  }
  // Runs after the grant so the icon sees the new inventory, and is skipped when no icon exists.
  if (BoostingBoothIcon* icon = rt::world().first<BoostingBoothIcon>()) icon->refreshInventoryTick();
}
