// A full save and a full load of the state holder, in a fresh folder on the fake platform.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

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

}  // namespace
