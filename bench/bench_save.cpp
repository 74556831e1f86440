// A full save and a full load of the state holder, in a fresh folder on the fake platform,
// and a frame of the play screen with a full save in it beside one without.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "harness/game_harness.h"
#include "runtime/core/world.h"
#include "runtime/draw/canvas.h"
#include "runtime/services/platform.h"
#include "state/controller.h"

namespace {

struct SaveBench {
  std::string dir;
  rt::Platform platform;
  rt::NullCanvas canvas;
  rt::World world;
  Controller& holder;

  SaveBench()
      : dir(freshDir()),
        platform(rt::makeFakePlatform(dir, 1.8e9)),
        world(platform, canvas),
        holder(*world.create<Controller>(0, 0, -500)) {
    holder.scr_boostingBoothSave();
  }
  ~SaveBench() {
    platform.ini->flush();  // the last write lands before the folder goes
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  static std::string freshDir() {
    auto p = std::filesystem::temp_directory_path() / ("hotel_bench_save_" + std::to_string(getpid()));
    std::filesystem::create_directories(p);
    return p.string();
  }
};

void BM_Saving(benchmark::State& state) {
  SaveBench b;
  for (auto _ : state) {
    b.holder.Money += 1;
    benchmark::DoNotOptimize(b.holder.Saving());
  }
}
BENCHMARK(BM_Saving)->Unit(benchmark::kMicrosecond);

void BM_Loading(benchmark::State& state) {
  SaveBench b;
  for (auto _ : state) b.holder.Loading();
}
BENCHMARK(BM_Loading)->Unit(benchmark::kMicrosecond);

// The change check of the periodic save when nothing changed.
void BM_SaveIfUnchanged(benchmark::State& state) {
  SaveBench b;
  b.holder.saveIfChanged();
  for (auto _ : state) benchmark::DoNotOptimize(b.holder.saveIfChanged());
}
BENCHMARK(BM_SaveIfUnchanged)->Unit(benchmark::kMicrosecond);

// A purchase on every frame, each followed by a full save.
struct BuysEveryFrame : rt::Instance {
  void onStep() override {
    Co().Money += 1;
    Co().Saving();
  }
};

// Wall time: a frame that waits for the disk is late however little it computes.
void BM_PlayFrame(benchmark::State& state) {
  GameHarness g;
  g.bootToPlay();
  g.step(60);
  if (state.range(0)) g.world().create<BuysEveryFrame>(0, 0, 0);
  rt::NullCanvas counting;
  g.world().setCanvas(counting);
  for (auto _ : state) g.world().step();
}
BENCHMARK(BM_PlayFrame)->ArgName("saves")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
