#pragma once
// The banner that announces a completed achievement at the top of the screen: it flashes
// in, holds and fades away, sparkling all the while. It does not name the kind.
#include "runtime/core/instance.h"
#include "runtime/draw/view.h"

class achievementBadge : public rt::Instance {
 public:
  static constexpr double bannerX = rt::screenMidX, bannerY = 75, bannerDepth = -66;
  static constexpr double medalLeft = 135;  // the medal's centre, left of the banner's
  enum Timer { showBanner = 0, sparkle = 1, fadeOut = 2 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({showBanner, sparkle, fadeOut});

  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  enum Phase { waiting, fadingIn, holding, fadingOut };
  Phase phase = waiting;

 private:
  void shineAtRandom();
};
