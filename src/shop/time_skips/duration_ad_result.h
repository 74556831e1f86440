#pragma once
// The result of a skip video: the time taken off, popped in over a veil, with an OK button
// that hands the focus back to the window the offer came from and then gives a full combo
// its bonus.
#include "presentation/shown_later.h"
#include "runtime/core/instance.h"
#include "runtime/draw/view.h"

// Which window the result hands back to: the play screen or the renovation panel.
enum class SkipAdId { Build, Prestige };

// The line over the time taken off: what the video shortened.
const char* skippedWhatText(SkipAdId id);

class DurationAdResult : public rt::Instance {
 public:
  static constexpr double resultX = rt::screenMidX, resultY = 550, resultDepth = -46;
  static constexpr double popStep = 0.085, fadeStep = 0.05, veilStep = 0.05;
  static constexpr int veilAfterFrames = 5, buttonAfterFrames = 10;
  enum Timer { emitShine = 0, showDurationAdResultButton = 1 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({emitShine, showDurationAdResultButton});
  enum PopPhase { grow = 1, shrink = 2, regrow = 3, settled = 4 };

  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  void closePanel();  // the OK button's tap: it goes, and the popup fades out
  void finishDurationAdResult();

  SkipAdId AdID = SkipAdId::Build;
  double Hours = 0, Mins = 0, Secs = 0;
  double Size = 0, Alpha = 0, DarkAlpha = 0;
  int Phase = grow;
  bool Dismissing = false;
  int Age = 0;  // frames since creation
  rt::InstanceId OkButton = rt::noInstance;

 private:
  void stepPop();
};

class DurationAdResultButton : public ShownLater {
 public:
  static constexpr double buttonX = rt::screenMidX, buttonY = 870, buttonDepth = -47;
  void onCreate() override;
  void onTap() override;  // no focus test
  rt::InstanceId result = rt::noInstance;
};
