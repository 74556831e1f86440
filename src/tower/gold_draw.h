#pragma once
// The head-up display holder of the play screen: the floor-button registry, the shared
// pulse, the money and gem box bumps and the step of the rising coin sound.
#include <string>

#include "runtime/core/instance.h"

// Stand-in: the head-up display work adds the global countdowns (super sale, gold credit
// card, season pass), the raids panel launch and the shield text refresh.
class GoldDraw : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;

  enum Timer { pulse = 1, bumpCoinBox = 2, bumpGemBox = 3 };

  rt::InstanceId UpgradeButtonID[8];  // FloorButtonRegistry
  double SignSize = 1;
  int SignPhase = 1;
  double CoinBaseBonusY = 0, GemBaseBonusY = 0;
  int CoinBaseMotionPhase = 3, GemBaseMotionPhase = 3;
  int candyCoinPitch = 1;
  std::string ShieldTimerTxt = "noone";

  // An arriving coin starts the money box's bump again from rest.
  void restartCoinBump();

  GoldDraw();

 private:
  void stepPulse();
  void stepBump(double& offset, int& phase, int slot, bool money);
};
