#pragma once
// A game taken from the play screen into a battle's opponent hotel, with a fixed seed.
#include <cstdint>
#include <functional>
#include <string>

#include "attack/battle/enemy_vegas.h"
#include "attack/opponent/enemy_tower_controll.h"
#include "tower/tower_game.h"

class OpponentGame {
 public:
  OpponentGame() : t(rt::osAndroid) {}
  // A device game on the save folder of an earlier one.
  explicit OpponentGame(const std::string& dataDir) : t(GameHarness::Options{rt::osAndroid, true, dataDir}) {}

  // Shapes the state as the lobby leaves it, seeds the generator and changes to the battle.
  EnemyTowerControll& enter(uint64_t seed, const std::function<void(Controller&)>& setup = {}) {
    Controller& c = Co();
    c.TutorialAttack = 0;
    c.InAttackTutorialVar = 0;  // past the first battle's tutorial box
    c.GoldPerMin = 12.5;
    c.GoldPerMinMonada = 1;
    if (setup) setup(c);
    t.g.platform().random->seed(seed);
    t.g.world().changeScene("EnemyHotel");
    t.g.step();
    return hotel();
  }
  EnemyTowerControll& hotel() { return *t.g.world().first<EnemyTowerControll>(); }
  EnemyVegas& battle() { return *t.g.world().first<EnemyVegas>(); }

  TowerGame t;
};
