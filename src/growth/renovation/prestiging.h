#pragma once
// The covering screen of a collected renovation: it fades in over the panel while every
// guest is removed, saves, and asks for the scene restart.
#include <string>

#include "runtime/core/instance.h"

class Prestiging : public rt::Instance {
 public:
  static constexpr double coverDepth = -55, fadeStep = 0.04;
  static constexpr int textEvery = 30, restartDelay = 45;
  enum Timer { requestRenovationRestart = 1, stepText = 2 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({requestRenovationRestart, stepText});
  enum FadePhase { fadingIn = 1, waitingForRestart = 2 };
  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  double Alpha = 0;
  int Phase = fadingIn;
  std::string textShow = "Renovating.";
  int textPhase = 1;
};

// The covering picture over the whole screen at an alpha.
void drawRenovationCover(rt::Draw& d, double alpha);

// The renovation's restart, one step a call: JustPrestiged 1 arms the state holder's scene
// restart, 2 (at the restarted scene's start) brings the fade-in.
void advancePrestigeRestart();
