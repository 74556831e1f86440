#pragma once
// The advert and offer timers of the play screen: a video kept loaded, the VIP guest's
// offer brought in, the premium campaign's seconds, the fun sales' rotation, and the
// multiplier and the fun sales caught up after time away.
#include "runtime/core/instance.h"

class AdManager : public rt::Instance {
 public:
  void onCreate() override;  // a running campaign gets its timer icon and its tick again
  void onTimer(int slot) override;

  // tickPremiumCampaign: armed for 60 frames by a campaign launch; tickFunSales: by the
  // third floor's opening.
  enum Timer {
    tickPremiumCampaign = 0,
    pollRewardedVideo = 1,
    resumeAdMultiplierTick = 2,
    spawnVipCustomer = 3,
    tickFunSales = 5
  };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with(
      {tickPremiumCampaign, pollRewardedVideo, resumeAdMultiplierTick, spawnVipCustomer, tickFunSales});
  void tickFunSalesIn(int frames) { arm(tickFunSales, frames); }
  void tickPremiumCampaignIn(int frames) { arm(tickPremiumCampaign, frames); }
  static constexpr int secondFrames = 60, minuteFrames = 3600;
  // A video is asked for from 2 s into play; then every 7 s while one is loaded and no
  // advert panel is open, else every 3 s, so an open offer turns ready soon.
  static constexpr int firstPoll = 120, readyPoll = 420, pollSoon = 180;
  static constexpr int resumeTickFrames = 10, firstMinuteFrames = 60;
  // The VIP guest is looked for 30 s into play, then every 8 s.
  static constexpr int firstVipCheck = 1800, vipCheckEvery = 480;
  static constexpr double flashSeconds = 15, expireSeconds = 19;

  double TotalSecsGone = 0, TotalSecsGone_FunSales = 0;         // handed over by the offline report
  double FlashAdCd = flashSeconds, ExpireAdCd = expireSeconds;  // the VIP guest's blink and end

  // The time away off the multiplier, seconds and all; run out, the multiplier is off.
  void catchUpAdMultiplier();
  // The whole minutes away off the fun-sales period; run out, a new period starts.
  void catchUpFunSales();
  // A new period of 1 h 59 min with every deal to be drawn again.
  void refreshFunSales();

 private:
  void pollVideo();
  void resumeMultiplierTick();
  void bringVipCustomer();
  void funSalesMinute();
};
