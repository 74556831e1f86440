#pragma once
// The head-up display holder of the play screen: the floor-button registry, the shared
// pulse, the money and gem box bumps, the step of the rising coin sound, and the countdowns
// that run while the play screen is shown: the super sale, the gold credit card, the season
// pass and the launch of the raids panel, with the catch-ups of the card and the season.
#include <string>

#include "runtime/core/instance.h"

class GoldDraw : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;

  // The card and the season count play-screen minutes.
  static constexpr int minuteFrames = 3600;

  enum Timer {
    tickSuperSale = 0,
    pulse = 1,
    bumpCoinBox = 2,
    bumpGemBox = 3,
    tickGoldCard = 4,
    launchGotAttackedPopup = 8,
    tickSeasonPass = 9,
  };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with(
      {tickSuperSale, pulse, bumpCoinBox, bumpGemBox, tickGoldCard, launchGotAttackedPopup, tickSeasonPass});
  void tickSeasonPassIn(int frames) { arm(tickSeasonPass, frames); }
  void tickSuperSaleIn(int frames) { arm(tickSuperSale, frames); }

  rt::InstanceId UpgradeButtonID[8];  // FloorButtonRegistry
  double SignSize = 1;
  int SignPhase = 1;
  double CoinBaseBonusY = 0, GemBaseBonusY = 0;
  int CoinBaseMotionPhase = 3, GemBaseMotionPhase = 3;
  int candyCoinPitch = 1;
  std::string ShieldTimerTxt = "noone";

  // Seconds away handed over by the offline report before it raises the catch-ups.
  double TotalSecsGone = 0, TotalSecGoneSeason = 0;
  // A raids panel waiting for the main screen to be free, and the raids counted at this
  // start; the rows it shows are played out and kept by the state holder.
  int GotAttackedTemLaunch = 0;
  double GotAttacked_TotalAttackers = 0;

  // An arriving coin or gem starts its box's bump again from rest.
  void restartCoinBump();
  void restartGemBump();

  // The raids panel opens once the main screen is free.
  void armRaidsPanel();
  void refreshShieldTimerText();
  void startSuperSale();
  void applyGoldCardState();
  void catchUpGoldCardTimer();
  void catchUpSeasonTimer();
  void startNewSeason();

  GoldDraw();

 private:
  void stepPulse();
  void stepBump(double& offset, int& phase, Timer slot, bool money);
  void countSuperSale();
  void countGoldCard();
  void countSeasonPass();
  void openRaidsPanel();
};
