#pragma once
// A coin that bursts out of a payment, brakes and homes in on the money box.
#include "tower/common/homing_flight.h"

class Coin : public HomingFlight {
 public:
  Coin();
  void onCreate() override;

 private:
  double burstDirection() override;
  void onHoming() override;
  void arrive() override;
};
