/*
 * Places the claim button on its day's card and turns a tap into a saved reward. A tap needs the
 * window to be waiting and the web time to be known, otherwise it shows a connection toast and
 * asks the clock again. A claim grants the reward, moves the cycle on, restarts the cooldown and
 * saves, after which the button removes itself.
 */
#include "journey/daily_rewards/daily_reward_claim_button.h"

#include "journey/daily_rewards/daily_master.h"
#include "journey/daily_rewards/daily_reward_day.h"
#include "journey/daily_rewards/daily_reward_received_ui.h"
#include "journey/daily_rewards/daily_rewards_draw.h"
#include "journey/left_row/left_side_icons.h"
#include "presentation/sprite_table.h"
#include "presentation/toasts.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/services/platform.h"
#include "state/controller.h"

void DailyRewardClaimButton::onCreate() {
  sprite_index = spr_dailyRewardClaimButton;
  depth = buttonDepth;
  image_xscale = image_yscale = buttonScale;
  visible = false;
  // The creator sets idd only after creation, so the position is worked out two frames later and
  // the button stays hidden until then.
  arm(takePlace, 2);
}

void DailyRewardClaimButton::onTimer(int slot) {
  if (slot != takePlace) return;
  const DailyRewardDay& r = dailyRewardDay(idd);
  const bool last = idd == dailyRewardDays;
  x = last ? day7X : r.cardX;
  // Day 5 has its card at 360, 670, so its button stands at 360, 770. The last day uses a fixed
  // spot.
  y = last ? day7Y : r.cardY + belowCard;
  visible = true;
}

namespace {
// Without a good answer since the clock started there is no time to count the next reward
// from, so the button waits for one.
bool webTimeKnown() {
  const DailyMaster* clock = rt::world().first<DailyMaster>();
  return clock && clock->known() && rt::world().platform().device->isOnline();
}
}  // namespace

void DailyRewardClaimButton::onTap() {
  if (!visible || !windowWaits<DailyRewardsDraw>()) return;
  bump.press();
  if (!webTimeKnown()) {
    showToast<ConnectionErrorUI>();
    if (DailyMaster* clock = rt::world().first<DailyMaster>()) clock->pollWebTimeNextFrame();
    return;
  }
  claim();
}

void DailyRewardClaimButton::claim() {
  rt::World& w = rt::world();
  DailyMaster* clock = w.first<DailyMaster>();
  Controller& c = Co();
  // Without a ready reward nothing is granted, even if a button is still there.
  if (c.CanReceiveDailyReward != 1) return;
  // Must come before the counter moves, because the grant reads the due day from it.
  grantDailyReward();
  // Day 7 wraps to 0: with 6 received the due day is 7, and 7 % 7 = 0 starts the cycle again at
  // day 1.
  c.DailyRewardsReceived = dailyRewardDayDue(c.DailyRewardsReceived) % dailyRewardDays;
  c.TotalDailyRewardsReceived += 1;
  w.forEach<DailyRewardsDraw>([](DailyRewardsDraw& p) { p.refreshDailyRewardCards(); });
  // The clock exists here because onTap has already found it through webTimeKnown. The new date
  // has to be set before the saves below, so that they store it.
  clock->restartDailyRewardCooldown();
  c.CountdownIsLive = 1;
  c.CanReceiveDailyReward = 0;
  clock->pollWebTimeNextFrame();
  c.Saving();
  clock->saveRewardDates();
  w.create<DailyRewardReceivedUI>(0, 0, 0);
  w.destroyAll<MasterDailysIcon>();
  destroy();
}

void DailyRewardClaimButton::grantDailyReward() {
  grantDailyRewardDay(dailyRewardDayDue(Co().DailyRewardsReceived));
}

void DailyRewardClaimButton::onDraw(rt::Draw& d) {
  d.sprite(sprite_index, 0, {x, y},
           {.scale = rt::uniform(image_xscale * bump.size), .alpha = webTimeKnown() ? 1.0 : waitingAlpha});
}
