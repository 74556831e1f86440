// One frame with 500 instances and 2,000 live particles; boot through the loader to Play.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "harness/game_harness.h"
#include "presentation/painted/looks.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/draw/sprite_bank.h"
#include "runtime/services/platform.h"

namespace {

// Moves a pixel a frame on the diagonal and wraps at the two edges it can reach, the right and the
// top, so that the walkers stay within the 720 by 1280 area for however long the run lasts.
struct Walker : rt::Instance {
  void onCreate() override {
    arm(0, 1);
    speed = 1;
    direction = 45;
  }
  // Arming for one frame again on each firing keeps a timer due on every walker in every frame, so
  // timer dispatch is part of the measured cost.
  void onTimer(int) override { arm(0, 1); }
  void onStep() override {
    if (x > 720) x = 0;
    if (y < 0) y = 1280;
  }
};

// Keeps 2,000 particles alive: 40 of life 50 every frame.
struct Emitter : rt::Instance {
  int sys = 0, type = 0;
  // With a fixed life of 50 frames, 40 new particles a frame settle at 40 * 50 = 2,000 live ones.
  void onStep() override { rt::world().particles().emit(sys, 360, 640, type, 40); }
};

void BM_FrameWith500InstancesAnd2000Particles(benchmark::State& state) {
  const std::string dir = (std::filesystem::temp_directory_path() / "hotel_bench_frame").string();
  rt::Platform platform = rt::makeFakePlatform(dir, 1.7e9);
  rt::NullCanvas canvas;
  rt::World w(platform, canvas);
  registerGameSprites();  // the game's sprites keep their numbers ahead of this one
  const int spr =
      rt::sprites().add({"bench_dot", 16, 16, 8, 8, 1, int(painted::Look::coin), 0xFFFFD700, 0xFF000000, ""});
  auto& ps = w.particles();
  const int sys = ps.createSystem(-10);
  const int type = ps.createType();
  ps.type(type).picture = spr;
  ps.type(type).lifeMin = ps.type(type).lifeMax = 50;
  ps.type(type).speedMin = 1;
  ps.type(type).speedMax = 3;
  ps.type(type).dirMax = 360;
  // 499 walkers and the one emitter make the 500 instances. Depths run from 0 down to -19, so
  // drawing has twenty layers to order.
  for (int i = 0; i < 499; ++i) {
    auto* wk = w.create<Walker>(i % 720, i * 2 % 1280, -(i % 20));
    wk->sprite_index = spr;
  }
  auto* e = w.create<Emitter>(0, 0, 0);
  e->sys = sys;
  e->type = type;
  // Longer than the particles' 50 frames of life, so the count has levelled off before timing
  // starts.
  for (int i = 0; i < 60; ++i) w.step();
  for (auto _ : state) w.step();
  state.counters["particles"] = ps.liveCount();
  state.counters["instances"] = w.instanceCount();
}
BENCHMARK(BM_FrameWith500InstancesAnd2000Particles)->Unit(benchmark::kMicrosecond);

// The harness is built and torn down inside the loop, so both are timed along with the boot.
void BM_BootToPlay(benchmark::State& state) {
  for (auto _ : state) {
    GameHarness g;
    g.bootToPlay();
    benchmark::DoNotOptimize(g.world().frame());
  }
}
BENCHMARK(BM_BootToPlay)->Unit(benchmark::kMillisecond);

}  // namespace
