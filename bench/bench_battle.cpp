// One battle frame against an eight-floor opponent: every floor with its guests and bar,
// bolts falling on every floor in turn, sparks and coins, drawn into a counting canvas.
#include <benchmark/benchmark.h>

#include "attack/battle/electric_strike.h"
#include "attack/battle/enemy_vegas.h"
#include "attack/battle/invis_enemy_floor_button.h"
#include "attack/opponent/mini_customer.h"
#include "harness/game_harness.h"
#include "harness/timer_test_access.h"
#include "state/controller.h"

namespace {

// Strikes a floor every few frames, round the tower, through the floors' own strike.
struct Striker : rt::Instance {
  int next = 0;
  void onCreate() override { arm(0, 5); }
  void onTimer(int) override {
    rt::world().forEach<InvisEnemyFloorButton>([&](InvisEnemyFloorButton& f) {
      if (f.idd == next) rt::TimerTestAccess::arm(f, InvisEnemyFloorButton::strikeFloor, 1);
    });
    next = (next + 1) % 8;
    arm(0, 5);
  }
};

void BM_BattleFrameWithEveryFloorStruck(benchmark::State& state) {
  GameHarness g;
  g.bootToPlay();
  Controller& c = Co();
  c.curFloors[1] = c.totalFloors[1] = 7;
  c.EnemyPowerMultiplier = 4000;  // opponents this strong have eight floors
  c.TutorialAttack = 0;
  c.InAttackTutorialVar = 0;
  c.GoldPerMin = 12.5;
  c.GoldPerMinMonada = 1;
  c.ElectricLimit = 1e12;
  c.ElectricPower = 1e12;
  c.LightningBoltDamage = 1;
  g.world().changeScene("EnemyHotel");
  g.step(120);
  EnemyVegas& b = *g.world().first<EnemyVegas>();
  for (int f = 0; f < EnemyVegas::slots; ++f) b.maxHp[f] = b.curHp[f] = 1'000'000'000;
  b.TotalHealth = b.MaxHealth = 8e9;
  g.world().create<Striker>(0, 0, 0);
  g.step(120);  // bolts on every floor
  rt::NullCanvas counting;
  g.world().setCanvas(counting);
  for (auto _ : state) g.world().step();
  state.counters["floors"] = g.world().count<InvisEnemyFloorButton>();
  state.counters["guests"] = g.world().count<miniCustomer>();
  state.counters["bolts"] = g.world().count<ElectricStrike>();
  state.counters["particles"] = g.world().particles().liveCount();
}
BENCHMARK(BM_BattleFrameWithEveryFloorStruck)->Unit(benchmark::kMicrosecond);

}  // namespace
