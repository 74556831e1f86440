// One frame of particles: 2,000 live (half stamped pictures re-emitted every frame,
// half long-lived moving sparks with every per-frame change), updated and drawn.
#include <benchmark/benchmark.h>

#include "runtime/draw/canvas.h"
#include "runtime/fx/particles.h"
#include "runtime/services/random.h"

namespace {

void BM_ParticlesUpdateAndDraw(benchmark::State& state) {
  rt::Random random(7);
  rt::ParticleService ps(&random);
  ps.setFrameCounts([](int) { return 4; });
  int systems[4];
  for (int i = 0; i < 4; ++i) systems[i] = ps.createSystem(-1 - i);

  const int stamp = ps.createType();
  ps.type(stamp).picture = 1;
  ps.type(stamp).lifeMin = ps.type(stamp).lifeMax = 2;

  const int spark = ps.createType();
  rt::ParticleType& s = ps.type(spark);
  s.picture = 2;
  s.frameMode = rt::FrameMode::animate;
  s.lifeMin = s.lifeMax = 1 << 30;  // stays for the whole run
  s.sizeMin = 0.5, s.sizeMax = 1, s.sizeIncr = -0.0001, s.sizeWiggle = 0.05;
  s.alphaCount = 3, s.alpha[0] = 1, s.alpha[1] = 0.5, s.alpha[2] = 0;
  s.colourCount = 2, s.colour[0] = 255, s.colour[1] = 16711680;
  s.dirMin = 0, s.dirMax = 359, s.dirIncr = 0.5;
  s.speedMin = 1, s.speedMax = 3, s.speedIncr = 0.01;
  s.gravity = 0.05;
  s.orientMin = 0, s.orientMax = 359, s.orientIncr = 1, s.orientRelative = true;
  for (int sys : systems) ps.emit(sys, 360, 640, spark, 250);

  rt::NullCanvas canvas;
  auto frame = [&] {
    for (int sys : systems)
      for (int i = 0; i < 250; ++i) ps.emit(sys, i, sys * 10, stamp, 1);
    ps.update();
    for (int sys : systems) ps.drawSystem(sys, canvas);
  };
  frame();  // the pools reach their size
  for (auto _ : state) frame();
  benchmark::DoNotOptimize(canvas.calls);
  state.counters["live"] = ps.liveCount();
  state.SetItemsProcessed(state.iterations() * ps.liveCount());
}
BENCHMARK(BM_ParticlesUpdateAndDraw);

}  // namespace
