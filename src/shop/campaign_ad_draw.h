#pragma once
// The head-up display's timer icon of the running premium campaign.
#include "runtime/core/instance.h"

// Stand-in: the adverts work places it in the stack of timer icons at the top left; until
// then it stands alone at its own place there.
class CampaignAdDraw : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  enum Timer { choosePicture = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({choosePicture});
  static constexpr double placeX = 62, placeY = 190;
};
