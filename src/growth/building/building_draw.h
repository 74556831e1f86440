#pragma once
// The countdown of the floor under construction: it ticks one second a second while the
// play screen is shown, writes the construction keys every sixth tick, draws the time left
// and its bar over the slot, and completes the construction when it runs out. Adverts,
// time away and gems take time off it or finish it at once.
#include "runtime/core/instance.h"
#include "runtime/draw/view.h"

class BuildingDraw : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  enum Timer { tick = 0, createOffers = 1 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({tick, createOffers});
  // Low enough in its slot that the time stands below the roof's sign.
  static constexpr double homeX = rt::screenMidX, homeDepth = -10, aboveBaseLine = 135;
  static constexpr int tickFrames = 60, offersFrames = 3, ticksBetweenSaves = 5;

  int idd = 0;               // the floor under construction, set by the creator
  double TotalSecsGone = 0;  // handed over by the offline report, capped to its limit
  int SafeSave = ticksBetweenSaves;

  void tickConstruction();
  // Time off: the advert skip as its panel showed it, and the time away in TotalSecsGone.
  // Each completes the construction when nothing is left, else saves and restarts the tick.
  void skipConstructionByAd(double seconds) { takeTimeOff(seconds); }
  void catchUpConstruction();
  // The gem confirm button's hook: the construction ends at once.
  void finishConstructionNow() { completeConstruction(); }
  void completeConstruction();

 private:
  void takeTimeOff(double seconds);
};
