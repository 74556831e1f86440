#pragma once
// A gem flying to the gem box: it bursts out, brakes and homes in; on landing it bumps the
// box, bounces the gem counter and sounds. The gems it stands for are counted before it
// starts, so a scene that ends while it flies loses nothing.
#include "runtime/core/instance.h"

class Diamond : public rt::Instance {
 public:
  static constexpr double boxX = 540, boxY = 48;
  static constexpr double flightDepth = -35;
  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;

  enum Timer { startBraking = 0, trail = 1 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({startBraking, trail});

  int Phase = 1;  // 1 burst, 2 brake, 3 home in
  double Sped = 0;
  double speeding = 0.2;
  double Dir = 0;
  double DecSpeed = 0;
  double FinalX = boxX, FinalY = boxY;
  int SoundPlay = 1;  // a creator may set it to 0 right after creating the gem
  // The gems this picture stands for: the counter leaves them out until it lands. A grant
  // that sends more pictures than gems sends the extra ones worth nothing.
  double Gems = 1;

 private:
  void arrive();
};

// Adds gems to the player's count, saved before the next frame, and sends pictures of
// them flying from (x, y) to the gem box.
void grantFlyingGems(double gems, double x, double y, int pictures);

// The gems still flying to the gem box.
double gemsInFlight();
