/*
 * Builds the daily-reward panel in two steps. Creation keeps it hidden and marks the opener Busy;
 * two frames later the timer creates the close button and, when a reward is ready, the claim
 * button, then works out which cards are claimed and shows the panel. Drawing reads that stored
 * result, so a new claim reaches the cards only when refreshDailyRewardCards runs again. Closing
 * removes the buttons and schedules the return of focus.
 */
#include "journey/daily_rewards/daily_rewards_draw.h"

#include <cstdio>
#include <string>

#include "journey/daily_rewards/daily_master.h"
#include "journey/daily_rewards/daily_reward_claim_button.h"
#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/x_button2.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/services/platform.h"
#include "shop/window/shop_tem.h"
#include "state/controller.h"

namespace {
constexpr double topX = 310, topY = 220, statusX = 495, statusY = 199;
constexpr double rewardScale = 0.8, rewardDy = -9, labelDy = -97;
}  // namespace

void DailyRewardsDraw::onCreate() {
  depth = panelDepth;
  visible = false;
  State = Focus::Wait;
  if (shopTem* shop = rt::world().first<shopTem>())
    shop->State = Focus::Busy;
  else
    setMainScreenState(Focus::Busy);
  arm(showPanel, 2);
}

void DailyRewardsDraw::onTimer(int slot) {
  if (slot != showPanel) return FocusPanel::onTimer(slot);
  rt::World& w = rt::world();
  X_Button2* close = w.create<X_Button2>(closeX, closeY, 0);
  close->specialID = id;
  // The panel keeps an id and not a pointer, so closePanel can look the button up again and skip
  // it if it is already gone.
  myXButton = close->id;
  const Controller& c = Co();
  if (c.CanReceiveDailyReward == 1) {
    w.create<DailyRewardClaimButton>(x, y, DailyRewardClaimButton::buttonDepth)->idd =
        dailyRewardDayDue(c.DailyRewardsReceived);
  }
  refreshDailyRewardCards();
  visible = true;
}

void DailyRewardsDraw::refreshDailyRewardCards() {
  // With 3 days claimed the day due is 4, so received is 3 and cards 1 to 3 are marked. Once the
  // cycle starts again the day due is 1 and no card is marked.
  const int received = dailyRewardDayDue(Co().DailyRewardsReceived) - 1;
  for (int day = 1; day < dailyRewardDays; ++day) claimed[day - 1] = day <= received;
}

std::string dailyRewardTimeLeftText(int hours, int minutes) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%dh %02dm", hours, minutes);
  return buf;
}

void DailyRewardsDraw::onDraw(rt::Draw& d) {
  PopupVeil(d, 1, veil::dailyRewards);
  d.sprite(spr_dailyRewardTop, 0, {topX, topY});
  d.setFont(Font::font27);
  d.setHalign(rt::HAlign::center);
  for (int day = 1; day < dailyRewardDays; ++day) {
    const DailyRewardDay& r = dailyRewardDay(day);
    d.sprite(claimed[day - 1] ? spr_dailyRewardCardClaimed : spr_dailyRewardCard, 0, {r.cardX, r.cardY});
    d.sprite(r.picture, 0, {r.cardX, r.cardY + rewardDy}, {.scale = rt::uniform(rewardScale)});
    draw_outline(d, r.cardX, r.cardY + labelDy, "Day " + std::to_string(day));
  }
  // Day 7 is drawn apart from the loop: its picture at full size, with no card, no label and no
  // entry in claimed.
  const DailyRewardDay& last = dailyRewardDay(dailyRewardDays);
  d.sprite(last.picture, 0, {last.cardX, last.cardY});

  drawStatus(d);
}

// Offline outranks everything; before the clock's first good answer nothing shows.
void DailyRewardsDraw::drawStatus(rt::Draw& d) const {
  d.setFont(Font::font35);
  if (!rt::world().platform().device->isOnline())
    return draw_outline2(d, statusX, statusY, "Offline", rt::Colour::red);
  if (Co().CanReceiveDailyReward == 1) return draw_outline2(d, statusX, statusY, "Ready", rt::Colour::green);
  const DailyMaster* clock = rt::world().first<DailyMaster>();
  if (clock && clock->CanDraw == 1)
    draw_outline(d, statusX, statusY, dailyRewardTimeLeftText(clock->DrawHours, clock->DrawMins));
}

void DailyRewardsDraw::closePanel() {
  rt::World& w = rt::world();
  w.destroyAll<DailyRewardClaimButton>();
  if (rt::Instance* close = w.find(myXButton)) close->destroy();
  // The shop is looked up afresh, so focus goes to the opener that stands now, not to the one seen
  // at creation.
  if (shopTem* shop = w.first<shopTem>())
    shop->regainFocusIn(handBackFrames);
  else
    resumeMainScreenIn(handBackFrames);
  destroy();
}
