#pragma once
// A gem flying to the gem box: it bursts out, brakes and homes in; on landing it bumps the
// box, bounces the gem counter and sounds. The gems it stands for are counted before it
// starts, so a scene that ends while it flies loses nothing.
#include "tower/common/homing_flight.h"

class Diamond : public HomingFlight {
 public:
  static constexpr double boxX = 540, boxY = 48;
  static constexpr double flightDepth = -35;
  Diamond();
  void onCreate() override;

  int SoundPlay = 1;  // a creator may set it to 0 right after creating the gem
  // The gems this picture stands for: the counter leaves them out until it lands. A grant
  // that sends more pictures than gems sends the extra ones worth nothing.
  double Gems = 1;

 private:
  double burstDirection() override;
  void onBrake() override;
  void arrive() override;
};

// Adds gems to the player's count, saved before the next frame, and sends pictures of
// them flying from (x, y) to the gem box.
void grantFlyingGems(double gems, double x, double y, int pictures);

// The gems still flying to the gem box.
double gemsInFlight();
