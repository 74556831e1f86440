#pragma once
// The web clock of the play screen: asks the time-zone service for the time every 10 s
// while online, keeps the last good answer as web time, and on each good answer drives
// every countdown that runs on it: the daily reward, the free treasure chest, the crowns
// of the generated leaderboard, the raids while away and the shields. It holds the reward
// dates and saves them with the state holder's daily-reward family. Draws nothing.
#include "runtime/core/instance.h"
#include "state/reward_dates.h"
#include "state/web_time.h"
#include "state/web_time_check.h"

class DailyMaster : public rt::Instance, public WebTime, public RewardDates {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onWebReply(const rt::WebReply& reply) override;
  void onDraw(rt::Draw&) override {}

  enum Timer { pollWebTime = 0 };  // asks while online, every pollFrames
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({pollWebTime});
  void pollWebTimeIn(int frames) { arm(pollWebTime, frames); }
  static constexpr int pollFrames = 600;

  int SetEndingTimeForDaily = 0;                  // 1: the next good answer sets a new daily-reward date
  int DrawHours = 0, DrawMins = 0, DrawSecs = 0;  // time left to the daily reward
  int CanDraw = 0;  // 1 once a good answer came since creation or the last daily claim
  int DrawTHours = 0, DrawTMins = 0, DrawTSecs = 0;  // time left to the free chest
  int CanDrawTreasureChestTime = 1;                  // the free-chest card may draw its time left
  int GotAttackedCheck = 1;                          // 1 until the first good answer has counted the raids

  // What an answer's time is judged by: the last good answer, when it came by the frames
  // and the device clock, and the saved stamp of earlier clocks.
  WebTimeEvidence evidence() const;

  // One request for the time, fire and forget; nothing when the service is not set.
  void GetTheTime();
  // Each good answer, whole, in the game's order.
  void onWebTimeReply(const WebTime& answer);

  // The clock's operations.
  // A daily claim: the next date from the web time now when it is known, and again from
  // the next answer.
  void restartDailyRewardCooldown();
  void pollWebTimeNextFrame();
  void updateDailyRewardCountdown();
  void PvPLeaderboardGrowth();
  void AwayRaidCheck();
  void clearWebClockFields();
  void updateFreeChestCountdown();
  void setNextDailyRewardDate();
  bool saveRewardDates();  // "NextRewardDate" and the daily-reward family with the dates

 private:
  void ignoreImplausible(const WebTime& answer, WebTimeVerdict why);
  void setRewardDateFromWebTime();  // the web time plus 11:59:59
  void setRewardDate(const rt::DateFields& f);
  void setChestDate(const rt::DateFields& f);
  void refreshFreeChestCards();

  long frameOfLastGood_ = 0;
  rt::DateTimeValue deviceAtLastGood_ = 0;
  bool loggedImplausible_ = false;  // one line in the developer log per clock
};

// Raids while away: the whole raid periods in the minutes since the last answer, the
// minutes held to 400; none for a span that is not positive.
int awayRaidCount(double minutesAway, int period);
// The crowns a minute one generated player gains, by the player's own place 1..20.
int opponentCrownRate(double playerPlace);
