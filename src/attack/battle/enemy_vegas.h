#pragma once
// The battle controller of the opponent hotel: the battle's focus, the floors' hit points,
// the crowns at stake, the battle stars, the end and victory rules, the booking of the
// result at the end, and the battle display.
#include <string>

#include "attack/battle/trailing_bar.h"
#include "presentation/focus_panel.h"
#include "runtime/core/instance.h"
#include "tower/play/tower_geometry.h"

// The star grade of a battle from its damage: 1 at half, 2 at three quarters, 3 when every
// floor is down.
enum BattleStarLevel { noBattleStar = 0, oneBattleStar = 1, twoBattleStars = 2, threeBattleStars = 3 };

class EnemyVegas : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  enum Timer {
    rollFloorHitPoints = 1,
    openResultPanel = 2,
    showInAttackTutorial = 3,
    hideBattleHud = 4,
    tickBattleSuperSale = 6,
    drainElectricBar = 9,
    breatheBattleFrame = 11,
  };
  static constexpr rt::TimerSlots timers =
      rt::Instance::timers.with({rollFloorHitPoints, openResultPanel, showInAttackTutorial, hideBattleHud,
                                 tickBattleSuperSale, drainElectricBar, breatheBattleFrame});
  void tickBattleSuperSaleIn(int frames) { arm(tickBattleSuperSale, frames); }
  void drainElectricBarIn(int frames) { arm(drainElectricBar, frames); }
  static constexpr int secondFrames = 60;

  static constexpr int slots = tower::trueMaxFloors + 1;

  Focus State = Focus::Busy;  // Wait while strikes and scrolling are taken
  int BattleStarted = 0;      // 1 from the first strike
  int BattleEnded = 0;        // 1 once the battle's display has gone
  int Victory = 0;            // never cleared once set
  int BattleStars = noBattleStar;
  int BattleStar1FX = 1, BattleStar2FX = 1, BattleStar3FX = 1;  // 1 until that star's burst
  int CrownsGet = 0, CrownsLose = 0;
  int maxHp[slots] = {}, curHp[slots] = {};  // a floor with curHp 0 is down
  double TotalHealth = 1, MaxHealth = 1;
  double MaxElectricity = 0;  // electricity when the battle opened
  double ElectricPowerDelay = 0, ElectricDelaySpeed = trailingRestSpeed;
  double WobbleSize = 1;
  int WobblePhase = 1;  // 1 rising, 2 falling
  std::string EnemyName = "Name";
  int RankSpr = -1;  // the opponent's crown badge

  // Damage so far, 0..1.
  double damage() const { return MaxHealth > 0 ? 1 - TotalHealth / MaxHealth : 0; }

  void spawnBattleObjects();
  void drawOpponentName();
  void pickOpponentBadge();
  void updateBattleStars();
  // After every strike, before the strike's save: the stars, then whether the battle is
  // over. At the end the result is booked; before it the battle is marked as pending.
  void checkBattleEnd();

 private:
  void bookBattleResult();
  int floors() const;
  void rollCrownsAtStake();
  void provisionalHitPoints();
  void rollHitPoints();
  void openResult();
  void openTutorialBox();
  void countSuperSale();
  void drainBar();
  void breathe();
  void drawTreasure(rt::Draw& d, double top);
  void drawStarsAndDamage(rt::Draw& d, double top);
  void drawStolenMoney(rt::Draw& d, double top);
  void drawElectricity(rt::Draw& d);

  bool booked_ = false;
};
