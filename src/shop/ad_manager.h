#pragma once
// The advert and offer timers of the play screen.
#include "runtime/core/instance.h"

// Stand-in: the adverts work adds the multiplier and fun-sales timers and the fun-sales
// rotation; the multiplier already loses the time away.
class AdManager : public rt::Instance {
 public:
  void onCreate() override;  // a running campaign gets its timer icon and its tick again
  void onTimer(int slot) override;

  // tickPremiumCampaign: armed for 60 frames by a campaign launch; tickFunSales: by the
  // third floor's opening, handled once the fun sales are built.
  enum Timer { tickPremiumCampaign = 0, tickFunSales = 5 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({tickPremiumCampaign, tickFunSales});
  static constexpr int secondFrames = 60;

  double TotalSecsGone = 0, TotalSecsGone_FunSales = 0;  // handed over by the offline report
  void catchUpAdMultiplier();
  void catchUpFunSales() { TotalSecsGone_FunSales = 0; }
};
