#pragma once
// The offline-earnings panel, opened by the game's director at a start of Play after an
// absence: it reports the time away, pays gold per minute for it up to the offline limit,
// refills electricity at half rate, hands the time away to every countdown, and pays out
// on collect.
#include <string>

#include "presentation/focus_panel.h"
#include "state/tiered_amount.h"
#include "tower/offline/away_factors.h"

class IdleManager : public FocusPanel {
 public:
  void onCreate() override;
  void onStep() override;
  void onDraw(rt::Draw& d) override;
  void onTimer(int slot) override;

  enum Timer {
    showPictures = 0,
    beginIdleReport = 1,  // armed by its opener 2 frames after the creation
    showTexts = 2,
    createButtons = 3,
    handOutTimer = 4,
  };
  static constexpr rt::TimerSlots timers =
      FocusPanel::timers.with({showPictures, beginIdleReport, showTexts, createButtons, handOutTimer});
  void beginIdleReportIn(int frames) { arm(beginIdleReport, frames); }
  static constexpr double baseLimitSeconds = 7200;
  static constexpr double barWidth = 580;  // the bar at its fullest

  void closePanel() override { collectIdleMoney(); }
  void collectIdleMoney();
  void handOutTimeAway();
  // The limit, the seconds cut to it and the limit texts. The earnings are priced once, at
  // the report, so a manager hired from the panel changes the limit shown, not the pay:
  // gold per minute for the minutes away from the moment the player left, each booster
  // and the advert multiplier counted only for the time it ran.
  void computeIdleEarnings();
  // Adds k times this report's earnings to the pending offline money (the boosts).
  void addReportEarnings(double k);

  double DisableGlobalTimers = 0;
  bool paysTheHold = false;        // opened from the holder's held report, which it clears
  double TotalSecsGone = 0;        // the seconds away, cut to the limit by computeIdleEarnings
  double TotalSecsGoneTimers = 0;  // the whole time away
  double LimitSeconds = baseLimitSeconds;
  double myPrice = 0, myPriceMonada = 0;
  std::string rewardText;
  int IncomeBoosted = 0;
  double BoostFactor = 1;  // the times the report's earnings are paid, with the boosts
  double DaysGone = 0, HoursGone = 0, MinsGone = 0, SecsGone = 0;
  std::string DaysGoneTxt, HoursGoneTxt, MinsGoneTxt, SecsGoneTxt;
  double HoursGoneMax = 0, MinsGoneMax = 0, SecsGoneMax = 0;
  std::string HoursGoneMaxTxt, MinsGoneMaxTxt, SecsGoneMaxTxt;
  int TemsShow = 0;
  int PicturesShow = 0;
  rt::InstanceId myXButton = rt::noInstance, myAdButton = rt::noInstance, myTripleButton = rt::noInstance,
                 myHireButton = rt::noInstance;

  std::string awayText() const { return DaysGoneTxt + HoursGoneTxt + MinsGoneTxt + SecsGoneTxt; }
  std::string limitText() const { return HoursGoneMaxTxt + MinsGoneMaxTxt + SecsGoneMaxTxt; }

 private:
  void startReport();
  void createReportButtons();
  void setLayerDepths(double depth);
  bool priced_ = false;
  AwayFactors leftWith_;  // the boosters and multiplier as the player left them
};
