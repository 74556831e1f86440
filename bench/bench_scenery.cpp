// One frame of the stamped scenery: every tower type for eight floors emitted, aged and drawn.
#include <benchmark/benchmark.h>

#include "harness/game_harness.h"
#include "harness/timer_test_access.h"
#include "presentation/art_suk.h"
#include "presentation/sample_tower.h"
#include "presentation/sprite_table.h"

namespace {

void BM_StampedTowerFrame(benchmark::State& state) {
  registerGameSprites();
  GameHarness g;
  rt::NullCanvas canvas;
  g.world().setCanvas(canvas);
  ArtSUK* art = g.world().create<ArtSUK>(0, 0, 0);
  // These two effects run on timers of their own; left armed, they would add particles to some
  // frames and not to others.
  rt::TimerTestAccess::disarm(*art, ArtSUK::emitComet);
  rt::TimerTestAccess::disarm(*art, ArtSUK::emitSuddenStar);
  SampleTower::fitWalls(*art);
  g.world().create<SampleTowerOwner>(0, 0, -17);
  g.step(10);
  for (auto _ : state) g.world().step();
  state.counters["particles"] = double(g.world().particles().liveCount());
  // The canvas has counted since before the ten warm-up frames, so they belong in the divisor:
  // after 1,000 timed iterations the calls are spread over 1,010 frames.
  state.counters["draws"] = double(canvas.calls) / double(state.iterations() + 10);
}
BENCHMARK(BM_StampedTowerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
