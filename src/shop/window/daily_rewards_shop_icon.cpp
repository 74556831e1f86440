/*
 * Starts the press bump and opens the daily rewards, but only while the shop waits; onDraw turns
 * the bump's size into the icon's scale.
 */
#include "shop/window/daily_rewards_shop_icon.h"

#include "journey/daily_rewards/daily_rewards_draw.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/window/shop_tem.h"

void DailyRewardsShopIcon::onCreate() { sprite_index = spr_dailyRewardsIcon; }

void DailyRewardsShopIcon::onTap() {
  if (!shopWaits()) return;
  bump.press();
  rt::world().create<DailyRewardsDraw>(0, 0, DailyRewardsDraw::panelDepth);
}

void DailyRewardsShopIcon::onDraw(rt::Draw& d) {
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(bump.size)});
}
