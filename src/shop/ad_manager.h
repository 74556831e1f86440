#pragma once
// The advert and offer timers of the play screen.
#include "runtime/core/instance.h"

// Stand-in: the fun-sales rotation and the VIP guest come with their offers; the
// multiplier already loses the time away.
class AdManager : public rt::Instance {
 public:
  void onCreate() override;  // a running campaign gets its timer icon and its tick again
  void onTimer(int slot) override;

  // tickPremiumCampaign: armed for 60 frames by a campaign launch; tickFunSales: by the
  // third floor's opening, handled once the fun sales are built.
  enum Timer { tickPremiumCampaign = 0, pollRewardedVideo = 1, resumeAdMultiplierTick = 2, tickFunSales = 5 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with(
      {tickPremiumCampaign, pollRewardedVideo, resumeAdMultiplierTick, tickFunSales});
  static constexpr int secondFrames = 60;
  // A video is asked for from 2 s into play; then every 7 s while one is loaded and no
  // advert panel is open, else every 3 s, so an open offer turns ready soon.
  static constexpr int firstPoll = 120, readyPoll = 420, pollSoon = 180;
  static constexpr int resumeTickFrames = 10, firstMinuteFrames = 60;

  double TotalSecsGone = 0, TotalSecsGone_FunSales = 0;  // handed over by the offline report
  // The time away off the multiplier, seconds and all; run out, the multiplier is off.
  void catchUpAdMultiplier();
  void catchUpFunSales() { TotalSecsGone_FunSales = 0; }

 private:
  void pollVideo();
  void resumeMultiplierTick();
};
