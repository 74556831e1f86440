#pragma once
// A battle entered with a fixed seed and played by taps on the opponent's floors.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "attack/battle/hammer.h"
#include "attack/battle/invis_enemy_floor_button.h"
#include "attack/opponent_game.h"
#include "state/state_test_support.h"

class BattleGame : public OpponentGame {
 public:
  BattleGame() = default;
  explicit BattleGame(const std::string& dataDir) : OpponentGame(dataDir) {}

  // Enough electricity for `strikes` strikes, then into the battle.
  EnemyTowerControll& enterWith(uint64_t seed, double electricity,
                                const std::function<void(Controller&)>& setup = {}) {
    return enter(seed, [&](Controller& c) {
      c.ElectricPower = electricity;
      c.ElectricLimit = 100;
      c.LightningBoltDamage = 38;
      if (setup) setup(c);
    });
  }
  // Steps until the hammer lets strikes through; false when it never did.
  bool waitForHammer() {
    return t.stepUntil([&] { return hammer() && hammer()->canAttack == 1; }, 200);
  }
  // Floors with these hit points, the battle's totals to match.
  void setHitPoints(const std::vector<int>& hp) {
    EnemyVegas& b = battle();
    int i = 0;
    b.TotalHealth = 0;
    for (int v : hp) {
      b.maxHp[i] = b.curHp[i] = v;
      b.TotalHealth += v;
      ++i;
    }
    b.MaxHealth = b.TotalHealth;
  }
  // A number as the save file holds it now.
  std::optional<double> saved(const std::string& key) { return savedNumber(t.g.saveFileText(), key); }
  Hammer* hammer() { return t.g.world().first<Hammer>(); }
  InvisEnemyFloorButton* floor(int f) {
    InvisEnemyFloorButton* found = nullptr;
    t.g.world().forEach<InvisEnemyFloorButton>([&](InvisEnemyFloorButton& b) {
      if (b.idd == f) found = &b;
    });
    return found;
  }
  // A tap released on the floor's target, at its height.
  void tapFloor(int f) { t.g.tap(360, floor(f)->y); }
  // A tap that lands: the 6 frames of the strike's delay and one more.
  void strike(int f) {
    tapFloor(f);
    t.g.step(InvisEnemyFloorButton::strikeDelay + 1);
  }
};
