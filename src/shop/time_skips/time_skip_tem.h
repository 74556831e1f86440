#pragma once
// The two offer panels of a skip video, for a construction and for a renovation: they
// drop in, show the skip of this moment, its level, the bonus so far and the count toward
// the combo chest, and once slid out open the skip's result when a video paid.
#include <string>

#include "runtime/draw/view.h"
#include "shop/adverts/ad_tem_parent.h"
#include "shop/time_skips/duration_ad_result.h"

class TimeSkipAdTem : public AdTemParent {
 public:
  static constexpr double panelX = rt::screenMidX, restY = 550;
  static constexpr double videoX = 365, videoY = 597;
  struct Offer {
    const char* headline;
    double depth, videoDepth;
    SkipAdId result;
  };
  explicit TimeSkipAdTem(const Offer& offer) : offer_(offer) {}

  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void closePanel() override;
  void onPanelLanded() override;
  void onPanelGone() override;

  enum Timer { chestFlash = 0, chestShine = 1 };
  static constexpr rt::TimerSlots timers = AdTemParent::timers.with({chestFlash, chestShine});

  // The video paid this skip: shown as the result once the panel has gone.
  void rewardWith(double seconds);

  int RewardReceived = 0;
  double Hours = 0, Mins = 0, Secs = 0;  // the skip as shown
  std::string SkipText;
  rt::InstanceId myVideoButton = rt::noInstance;

 protected:
  virtual void setOpenerState(Focus state) = 0;  // the window under the panel
  virtual rt::Instance* makeVideoButton() = 0;

 private:
  void showSkip(double seconds);
  void drawCombo(rt::Draw& d);
  const Offer& offer_;
};
