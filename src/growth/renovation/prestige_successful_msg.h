#pragma once
// The result of a collected renovation, after the restart: the stars and profit factor it
// gave, the skin bar's progress or the skin just unlocked, with an OK button that hands the
// play screen back.
#include <string>

#include "presentation/shown_later.h"
#include "runtime/core/instance.h"
#include "runtime/draw/view.h"

// "Profits x3": the line with the profit factor a renovation leaves.
std::string renovationGainText(double factor);

class PrestigeSuccessfulMsg : public rt::Instance {
 public:
  static constexpr double msgX = rt::screenMidX, msgY = 550, msgDepth = -46, popStep = 0.085;
  static constexpr double fadeStep = 0.05;
  enum Timer { emitShine = 0, chooseSkin = 1, dismissRenovationResult = 2 };
  static constexpr rt::TimerSlots timers =
      rt::Instance::timers.with({emitShine, chooseSkin, dismissRenovationResult});
  void dismissIn(int frames) { arm(dismissRenovationResult, frames); }
  enum PopPhase { grow = 1, shrink = 2, regrow = 3, settled = 4 };
  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  double DarkAlpha = 0, Size = 0, Alpha = 0;
  int Phase = grow;
  bool Dismissing = false;
  int HotelSkinSpr = -1;
  double HotelSkinDx = 0;
  bool NewSkin = false;  // this collect unlocked the skin shown
  rt::InstanceId OkButton = rt::noInstance;

 private:
  void stepPop();
  void finishDismissal();
  void drawGain(rt::Draw& d, double alpha) const;
};

class prestigeSuccessOkButton : public ShownLater {
 public:
  static constexpr double buttonX = rt::screenMidX, buttonY = 970, buttonDepth = -47;
  void onCreate() override;
  void onTap() override;

  int canPress = 1;  // until its first tap
  rt::InstanceId message = rt::noInstance;
};
