// One frame of a full eight-floor tower with guests queueing, served and paying on every
// floor, drawn into a canvas that only counts.
#include <benchmark/benchmark.h>

#include "harness/game_harness.h"
#include "state/controller.h"
#include "tower/guests/customer.h"

namespace {

void BM_FrameOfABusyEightFloorTower(benchmark::State& state) {
  GameHarness g;
  g.bootToPlay();
  Controller& c = Co();
  c.CompletedFirstTutorial = 1;
  c.curFloors[1] = 7;
  c.totalFloors[1] = 7;
  for (int f = 0; f <= 7; ++f) c.TotalSpot[1][f] = 2;
  c.CustomerFrequency[1] = 0.1;  // a guest every 100 frames
  g.world().restartScene();
  g.step(20000);  // guests on every floor
  rt::NullCanvas counting;
  g.world().setCanvas(counting);
  for (auto _ : state) g.world().step();
  state.counters["guests"] = g.world().count<Customer>();
  state.counters["instances"] = g.world().instanceCount();
  state.counters["particles"] = g.world().particles().liveCount();
}
BENCHMARK(BM_FrameOfABusyEightFloorTower)->Unit(benchmark::kMicrosecond);

}  // namespace
