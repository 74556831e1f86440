#pragma once
// The loader scene's display fitter and the loading screen: the game's title over its
// painted hotel, and the filling bar.
#include "presentation/display_fit.h"
#include "runtime/core/instance.h"

// Fits the view to the display, then hands over to the loading screen.
class objLoad : public rt::Instance, public DisplayFit {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void fitDisplay();

 private:
  enum Timer { toShowcase = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({toShowcase});
};

class EarlyGameShowcase : public rt::Instance {
 public:
  double LoadingBar = 0, LoadingAcc = 0, DeviceAcc = 1.5, Loaded = 0, FXImg = 0;
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

 private:
  enum Timer { emitBackdrop = 0, stepShine = 1, stepBar = 2, toPlay = 3 };
  static constexpr rt::TimerSlots timers =
      rt::Instance::timers.with({emitBackdrop, stepShine, stepBar, toPlay});
};
