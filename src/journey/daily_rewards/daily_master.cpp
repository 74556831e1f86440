/*
 * Requests the web time, judges each answer and runs the reward countdowns from the accepted ones.
 * A reply is parsed, checked against the evidence of earlier clocks, and then either copied into
 * the WebTime base or dropped. An accepted answer first settles the daily date, then updates the
 * countdowns, leaderboard, raids and shields, and saves last. Readiness passes to the rest of the
 * game through flags on the Controller.
 */
#include "journey/daily_rewards/daily_master.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "attack/shields/shield_sync.h"
#include "journey/daily_rewards/daily_reward_claim_button.h"
#include "journey/daily_rewards/daily_reward_day.h"
#include "journey/daily_rewards/daily_rewards_draw.h"
#include "runtime/core/world.h"
#include "runtime/services/platform.h"
#include "shop/chests/free_treasure_chest.h"
#include "state/controller.h"
#include "state/time_service.h"
#include "tower/play/vegas.h"

namespace {

rt::Platform& platform() { return rt::world().platform(); }
bool online() { return platform().device->isOnline(); }

// The furthest ahead of the web time a claim sets each date: the daily reward 11:59:59,
// the free chest 59 minutes. A saved date further ahead is damaged, or came from a bad
// answer of an older game, and is held to this so it cannot keep the reward back for good.
constexpr double dailyRewardReach = 12 * 3600.0;
// One minute more than the 59 minutes a claim sets, so a freshly set date is never taken for a
// damaged one.
constexpr double freeChestReach = 3600.0;

// The finite check is needed because a comparison with NaN is false, which would let such a date
// pass as within reach.
bool beyondReach(rt::DateTimeValue date, const WebTime& now, double reach) {
  return !std::isfinite(date) || date > now.CurDateTime + reach;
}

rt::DateFields heldDate(const WebTime& now, double reach) {
  return rt::splitDateTime(now.CurDateTime + reach);
}

std::string dateText(const WebTime& t) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.world_year, t.world_month, t.world_day,
                t.world_hour, t.world_minute, t.world_second);
  return buf;
}

const char* reasonText(WebTimeVerdict why) {
  switch (why) {
    case WebTimeVerdict::behindLastGood: return "earlier than the last good answer";
    case WebTimeVerdict::behindSavedStamp: return "earlier than the saved web time";
    case WebTimeVerdict::tooFarAhead: return "further ahead than the time passed or the device clock allows";
    case WebTimeVerdict::unplaced:
      return "not placed in UTC: no rules for the service's zone (time-zone database missing), or a time its "
             "clocks skip";
    case WebTimeVerdict::plausible:
    case WebTimeVerdict::late: break;
  }
  return "";
}

}  // namespace

void DailyMaster::onCreate() {
  GotAttackedCheck = 1;
  clearWebClockFields();
  CanDraw = 0;
  CurDateTime = 0;
  SetEndingTimeForDaily = 0;
  NextRewardDate = 0;
  // Loading must follow the clearing above, or the values it reads would be wiped.
  Co().scr_dailyRewardsLoad(*this);
  if (online()) GetTheTime();
  // This asks again on the next frame, and from then on the timer keeps its own pace.
  pollWebTimeNextFrame();
}

void DailyMaster::onTimer(int slot) {
  if (slot != pollWebTime) return;
  if (online()) GetTheTime();
  // Armed again even while offline, so polling picks up by itself when the network returns.
  arm(pollWebTime, pollFrames);
}

void DailyMaster::GetTheTime() {
  const std::string url = timeServiceUrl(platform().settings);
  if (!url.empty()) platform().web->get(url);
}

// An unreadable reply ends here without touching the clock. Only a plausible one reaches the
// countdowns.
void DailyMaster::onWebReply(const rt::WebReply& reply) {
  const auto answer = readTimeServiceReply(reply, *platform().json);
  if (!answer) return;
  const WebTimeVerdict verdict = judgeWebTime(answer->CurDateTime, evidence());
  if (verdict == WebTimeVerdict::plausible)
    onWebTimeReply(*answer);
  else
    ignoreImplausible(*answer, verdict);
}

WebTimeEvidence DailyMaster::evidence() const {
  const rt::World& w = rt::world();
  WebTimeEvidence e;
  e.lastGood = CurDateTime;
  // Time passed by the game's own frames, independent of the device clock. At 60 frames a second,
  // 600 frames give 10 seconds.
  e.framesSecondsSince = double(w.frame() - frameOfLastGood_) / w.frameRate();
  e.deviceNow = platform().clock->now();
  e.deviceSecondsSince = e.deviceNow - deviceAtLastGood_;
  e.savedStamp = Co().TotalSaveDate;
  // Without a zone provider the field keeps its default.
  if (platform().zones) e.serviceZone = platform().zones->zone(timeServiceZone);
  return e;
}

// Nothing of the answer is kept or saved; the log says so once per clock, however often
// the service repeats it. An answer overtaken by a later one in flight is only late.
void DailyMaster::ignoreImplausible(const WebTime& answer, WebTimeVerdict why) {
  if (why == WebTimeVerdict::late || loggedImplausible_) return;
  loggedImplausible_ = true;
  platform().device->debugLog("web time " + dateText(answer) + " ignored: " + reasonText(why));
}

void DailyMaster::onWebTimeReply(const WebTime& answer) {
  Controller& c = Co();
  // Copies only the WebTime part of this object. It comes first because the steps below read the
  // current time from it, and the two stamps after it become the base for judging the next answer.
  static_cast<WebTime&>(*this) = answer;
  frameOfLastGood_ = rt::world().frame();
  deviceAtLastGood_ = platform().clock->now();
  // Must run before the daily countdown, which would otherwise still compare against the date of
  // the reward already claimed.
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

// The date is set from the last good answer at once, so that the save holds it before any
// restart; the next answer sets it again from its fresher time.
void DailyMaster::restartDailyRewardCooldown() {
  SetEndingTimeForDaily = 1;
  CanDraw = 0;
  if (known()) setRewardDateFromWebTime();
  GetTheTime();
}

void DailyMaster::pollWebTimeNextFrame() { arm(pollWebTime, 1); }

void DailyMaster::clearWebClockFields() {
  // Resets only the WebTime base. NextRewardDate is not touched here, so onCreate clears it
  // separately.
  static_cast<WebTime&>(*this) = WebTime{};
  setRewardDate({0, 0, 0, 0, 0, 0});
  setChestDate({0, 0, 0, 0, 0, 0});
  DrawHours = DrawMins = DrawSecs = 0;
  DrawTHours = DrawTMins = DrawTSecs = 0;
  CanDrawTreasureChestTime = 1;
}

void DailyMaster::setNextDailyRewardDate() {
  if (SetEndingTimeForDaily != 1) return;
  // Cleared at once, so later answers do not keep pushing the date ahead.
  SetEndingTimeForDaily = 0;
  setRewardDateFromWebTime();
}

// Keeps the date both as fields and as one value, which must agree: the countdown shows the
// fields, the readiness test uses the value. A web time of 20:30:00 gives 08:29:59 on the next
// day.
void DailyMaster::setRewardDateFromWebTime() {
  const rt::DateFields next = webTimePlus(*this, 0, 11, 59, 59);
  setRewardDate(next);
  NextRewardDate = dateValue(next);
}

void DailyMaster::updateDailyRewardCountdown() {
  // Holds a damaged or too distant date to 12 hours from now before anything is counted from it.
  if (beyondReach(NextRewardDate, *this, dailyRewardReach)) {
    setRewardDate(heldDate(*this, dailyRewardReach));
    NextRewardDate = CurDateTime + dailyRewardReach;
  }
  ClockCountdown left = countdownTo(*this, wholeField(Rhour), wholeField(Rminute), wholeField(Rsecond));
  // The countdown gets only a time of day, so a target after midnight yields negative hours. From
  // 23:00:00 to 10:59:59 the hours are 10 - 23 = -13, and adding 24 gives 11.
  if (left.hours < 0) left.hours += 24;
  DrawHours = left.hours;
  DrawMins = left.minutes;
  DrawSecs = left.seconds;
  Controller& c = Co();
  // The time must be past the date, not equal to it. The live flag lets this turn happen once per
  // countdown, so later answers do not create further claim buttons.
  if (rt::compareDateTime(CurDateTime, NextRewardDate) < 1 || c.CountdownIsLive != 1) return;
  c.CountdownIsLive = 0;
  c.CanReceiveDailyReward = 1;
  rt::World& w = rt::world();
  // An open rewards window gets its button right away. The button reads idd two frames later, so
  // setting it after creation is in time.
  if (w.first<DailyRewardsDraw>()) {
    w.create<DailyRewardClaimButton>(x, y, DailyRewardClaimButton::buttonDepth)->idd =
        dailyRewardDayDue(c.DailyRewardsReceived);
  }
  if (Vegas* screen = w.first<Vegas>()) screen->restartLeftSideIcons();
}

void DailyMaster::updateFreeChestCountdown() {
  Controller& c = Co();
  // A restart was requested: the new date is 59 minutes ahead, for example 11:19:00 from 10:20:00.
  // The branch returns early because a date just set cannot be due yet.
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
  if (beyondReach(c.FreeTreasureChestNextDate, *this, freeChestReach)) {
    setChestDate(heldDate(*this, freeChestReach));
    c.FreeTreasureChestNextDate = CurDateTime + freeChestReach;
  }
  ClockCountdown left = countdownTo(*this, wholeField(Thour), wholeField(Tminute), wholeField(Tsecond));
  // Negative hours are held at 0 here instead of being wrapped by 24 as in the daily countdown.
  if (left.hours < 0) left.hours = 0;
  DrawTHours = left.hours;
  DrawTMins = left.minutes;
  DrawTSecs = left.seconds;
  refreshFreeChestCards();
  if (rt::compareDateTime(CurDateTime, c.FreeTreasureChestNextDate) >= 1 &&
      c.FreeTChestCountdownIsLive == 1) {
    c.FreeTChestCountdownIsLive = 0;
    c.CanReceiveTreasureChest = 1;
    // The cards were refreshed before the ready flag changed, so they need a second look.
    refreshFreeChestCards();
  }
}

bool DailyMaster::saveRewardDates() { return Co().scr_dailyRewardsSave(*this); }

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
