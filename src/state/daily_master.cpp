/*
 * Polls a web time service while online and lets its answers drive the daily reward, the free
 * chest, raids and shields. The reply arrives later in onWebReply; a readable one runs the whole
 * update, then saves the reward dates and the holder. New cooldowns are only flagged at first, and
 * the next reply turns the flag into a date, so they are measured from web time.
 */
#include "state/daily_master.h"

#include "journey/daily_rewards_draw.h"
#include "attack/shield_sync.h"
#include "runtime/core/world.h"
#include "runtime/services/platform.h"
#include "shop/free_treasure_chest.h"
#include "state/controller.h"
#include "state/time_service.h"
#include "tower/vegas.h"

namespace {

rt::Platform& platform() { return rt::world().platform(); }
bool online() { return platform().device->isOnline(); }

// A reward date is due once the web time is later; a saved date further ahead than any
// claim can set cannot be real, and is due too, so a damaged file cannot hold it back.
bool due(const WebTime& now, rt::DateTimeValue next) {
  constexpr double furthestAhead = 86400;
  return rt::compareDateTime(now.CurDateTime, next) >= 1 || next - now.CurDateTime > furthestAhead;
}

}  // namespace

void DailyMaster::onCreate() {
  GotAttackedCheck = 1;
  clearWebClockFields();
  CanDraw = 0;
  CurDateTime = 0;
  SetEndingTimeForDaily = 0;
  NextRewardDate = 0;
  // Loads after the clearing above, which would otherwise wipe the saved dates.
  Co().scr_dailyRewardsLoad(*this);
  if (online()) GetTheTime();
  pollWebTimeNextFrame();
}

void DailyMaster::onTimer(int slot) {
  if (slot != pollWebTime) return;
  if (online()) GetTheTime();
  // Armed again even when offline, so polling resumes by itself once the connection is back.
  arm(pollWebTime, pollFrames);
}

void DailyMaster::GetTheTime() {
  const std::string url = timeServiceUrl(platform().settings);
  if (!url.empty()) platform().web->get(url);
}

// An unreadable reply changes nothing; the next poll asks again.
void DailyMaster::onWebReply(const rt::WebReply& reply) {
  if (const auto answer = readTimeServiceReply(reply, *platform().json)) onWebTimeReply(*answer);
}

void DailyMaster::onWebTimeReply(const WebTime& answer) {
  Controller& c = Co();
  // Copies the answer into the WebTime base, so every step below that takes *this works from the
  // new time. Pending reward dates are set next, before the countdown that reads them.
  static_cast<WebTime&>(*this) = answer;
  setNextDailyRewardDate();
  if (c.ShopUnlocked != 0) updateFreeChestCountdown();
  CanDraw = 1;
  if (c.DailyRewardsUnlocked != 0) updateDailyRewardCountdown();
  if (c.TotalBattlesPlayed >= 1 && c.PvPLeaderboardNameSort == 0) PvPLeaderboardGrowth();
  AwayRaidCheck();
  scr_shieldTiming(*this);
  scr_shieldCDSet(*this);
  saveRewardDates();
  c.Saving();
}

// Sets no date itself: the flag waits for the next readable reply, and CanDraw stays 0 until then.
void DailyMaster::restartDailyRewardCooldown() {
  SetEndingTimeForDaily = 1;
  CanDraw = 0;
  GetTheTime();
}

void DailyMaster::pollWebTimeNextFrame() { arm(pollWebTime, 1); }

void DailyMaster::clearWebClockFields() {
  static_cast<WebTime&>(*this) = WebTime{};
  setRewardDate({0, 0, 0, 0, 0, 0});
  setChestDate({0, 0, 0, 0, 0, 0});
  DrawHours = DrawMins = DrawSecs = 0;
  DrawTHours = DrawTMins = DrawTSecs = 0;
  CanDrawTreasureChestTime = 1;
}

void DailyMaster::setNextDailyRewardDate() {
  if (SetEndingTimeForDaily != 1) return;
  SetEndingTimeForDaily = 0;
  // A restart answered at 20:00:00 falls due at 07:59:59 the next day.
  const rt::DateFields next = webTimePlus(*this, 0, 11, 59, 59);
  setRewardDate(next);
  NextRewardDate = dateValue(next);
}

void DailyMaster::updateDailyRewardCountdown() {
  ClockCountdown left = countdownTo(*this, wholeField(Rhour), wholeField(Rminute), wholeField(Rsecond));
  // The countdown is given only the target's clock time, so a target past midnight comes out
  // negative: from 20:00:00 to 07:59:59 the hours are 7 - 20 = -13, and adding 24 gives 11.
  if (left.hours < 0) left.hours += 24;
  DrawHours = left.hours;
  DrawMins = left.minutes;
  DrawSecs = left.seconds;
  Controller& c = Co();
  // CountdownIsLive drops to 0 below, so later replies don't grant the same reward again.
  if (!due(*this, NextRewardDate) || c.CountdownIsLive != 1) return;
  c.CountdownIsLive = 0;
  c.CanReceiveDailyReward = 1;
  rt::World& w = rt::world();
  if (w.first<DailyRewardsDraw>()) {
    // The button carries the number of the reward to come: after 3 received, idd is 4.
    w.create<DailyRewardClaimButton>(x, y, 0)->idd = wholeField(c.DailyRewardsReceived) + 1;
  }
  if (Vegas* screen = w.first<Vegas>()) screen->restartLeftSideIcons();
}

void DailyMaster::updateFreeChestCountdown() {
  Controller& c = Co();
  // A newly started chest gets its date here, 59 minutes ahead, and returns; whether it is due is
  // first tested at the next reply.
  if (c.FreeTreasureChestTimeSet == 1) {
    c.FreeTreasureChestTimeSet = 0;
    CanDrawTreasureChestTime = 1;
    const rt::DateFields next = webTimePlus(*this, 0, 0, 59, 0);
    setChestDate(next);
    c.FreeTreasureChestNextDate = dateValue(next);
    c.FreeTChestCountdownIsLive = 1;
    ClockCountdown left = countdownTo(*this, next.hour, next.minute, next.second);
    if (left.hours < 0) left.hours += 24;
    DrawTHours = left.hours;
    DrawTMins = left.minutes;
    DrawTSecs = left.seconds;
    refreshFreeChestCards();
    return;
  }
  ClockCountdown left = countdownTo(*this, wholeField(Thour), wholeField(Tminute), wholeField(Tsecond));
  // The wait is under an hour, so negative hours, from midnight or a target already passed, become
  // 0; adding 24 could show a passed target as nearly a day away.
  if (left.hours < 0) left.hours = 0;
  DrawTHours = left.hours;
  DrawTMins = left.minutes;
  DrawTSecs = left.seconds;
  refreshFreeChestCards();
  if (due(*this, c.FreeTreasureChestNextDate) && c.FreeTChestCountdownIsLive == 1) {
    c.FreeTChestCountdownIsLive = 0;
    c.CanReceiveTreasureChest = 1;
    // The cards are refreshed again because the refresh above ran before these flags changed.
    refreshFreeChestCards();
  }
}

bool DailyMaster::saveRewardDates() { return Co().scr_dailyRewardsSave(*this); }

// Stores only the separate parts the countdown reads; a caller starting a cooldown must set
// NextRewardDate too, since the due test uses that.
void DailyMaster::setRewardDate(const rt::DateFields& f) {
  Ryear = f.year;
  Rmonth = f.month;
  Rday = f.day;
  Rhour = f.hour;
  Rminute = f.minute;
  Rsecond = f.second;
}

void DailyMaster::setChestDate(const rt::DateFields& f) {
  Tyear = f.year;
  Tmonth = f.month;
  Tday = f.day;
  Thour = f.hour;
  Tminute = f.minute;
  Tsecond = f.second;
}

void DailyMaster::refreshFreeChestCards() {
  rt::world().forEach<FreeTreasureChest>([](FreeTreasureChest& card) { card.refreshFreeChestTimer(); });
}
