// Kind lookups in a world of 80 instances of eight kinds, and the state holder of a booted
// game: floor buttons and guests make dozens of these every frame, so each must take a few
// nanoseconds whatever the number of instances.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "harness/game_harness.h"
#include "runtime/core/world.h"
#include "runtime/services/platform.h"
#include "state/controller.h"

namespace {

struct Guest : rt::Instance {};
struct VipGuest : Guest {};
template <int N>
struct Prop : rt::Instance {};
struct Holder : rt::Instance {};

struct LookupWorld {
  std::string dir = (std::filesystem::temp_directory_path() / "hotel_bench_lookups").string();
  rt::Platform platform = rt::makeFakePlatform(dir, 1.7e9);
  rt::NullCanvas canvas;
  rt::World w{platform, canvas};
  rt::InstanceId lastVip = rt::noInstance;
  LookupWorld() {
    for (int i = 0; i < 13; ++i) {
      w.create<Prop<0>>(0, 0, 0);
      w.create<Prop<1>>(0, 0, 0);
      w.create<Guest>(0, 0, 0);
      lastVip = w.create<VipGuest>(0, 0, 0)->id;
      w.create<Prop<2>>(0, 0, 0);
      w.create<Prop<3>>(0, 0, 0);
    }
    w.create<Prop<4>>(0, 0, 0);
    w.create<Holder>(0, 0, 0);  // made last: a scan would pass every other instance
    w.step();
  }
};

void BM_FirstOfAKindMadeLast(benchmark::State& state) {
  LookupWorld lw;
  for (auto _ : state) benchmark::DoNotOptimize(lw.w.first<Holder>());
}
BENCHMARK(BM_FirstOfAKindMadeLast);

void BM_FindAsTheParentKind(benchmark::State& state) {
  LookupWorld lw;
  for (auto _ : state) benchmark::DoNotOptimize(lw.w.find<Guest>(lw.lastVip));
}
BENCHMARK(BM_FindAsTheParentKind);

void BM_CountWithChildKinds(benchmark::State& state) {
  LookupWorld lw;
  for (auto _ : state) benchmark::DoNotOptimize(lw.w.count<Guest>());
}
BENCHMARK(BM_CountWithChildKinds);

void BM_StateHolder(benchmark::State& state) {
  GameHarness g;
  g.bootToPlay();
  for (auto _ : state) benchmark::DoNotOptimize(&Co());
}
BENCHMARK(BM_StateHolder);

}  // namespace
