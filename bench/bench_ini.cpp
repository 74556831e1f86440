// A full save writes about 1,500 keys after nearly every purchase, and loading at start
// reads them all from a file no store has seen yet.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/services/ini_store.h"

namespace fs = std::filesystem;

namespace {

constexpr int keyCount = 1500;

struct SaveShape {
  std::vector<std::string> keys;
  SaveShape() {
    for (int i = 0; i < keyCount; ++i)
      keys.push_back("FloorField" + std::to_string(i % 40) + std::to_string(i));
  }
};

const SaveShape& shape() {
  static SaveShape s;
  return s;
}

// On the disk fsync dominates; in memory (/dev/shm) what is left is our own work.
fs::path folderFor(bool inMemory) {
  fs::path base = inMemory && fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  fs::path p = base / ("hotel_bench_ini_" + std::to_string(getpid()));
  fs::create_directories(p);
  return p;
}

void writeAll(rt::IniFileStore& ini, double salt) {
  const auto& keys = shape().keys;
  for (int i = 0; i < keyCount; ++i) {
    if (i % 10 == 0)
      ini.writeText("EX1", keys[i], "Player " + std::to_string(i));
    else
      ini.writeNumber("EX1", keys[i], 268.73856 * i + salt);
  }
}

// Open, write every key, close: a Saving after a Saving, so the entries are reused. The
// close hands the text to the writer thread; waiting for it as well measures the way to
// the disk, which is what a save cost the frame before the thread.
void BM_IniSave(benchmark::State& state) {
  const fs::path dir = folderFor(state.range(0) != 0);
  const bool waits = state.range(1) != 0;
  auto ini = rt::makeIniFileStore(dir.string());
  ini->open("EX1.ini");
  writeAll(*ini, 0);
  ini->close();
  double salt = 0;
  for (auto _ : state) {
    ini->open("EX1.ini");
    writeAll(*ini, salt += 0.001);
    benchmark::DoNotOptimize(ini->close());
    if (waits) ini->flush();
  }
  ini.reset();  // its last write lands before the folder goes
  fs::remove_all(dir);
}
BENCHMARK(BM_IniSave)
    ->ArgNames({"inMemory", "waits"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// A fresh store opens and reads every key: the parse of a Loading at start.
void BM_IniLoad(benchmark::State& state) {
  const fs::path dir = folderFor(true);
  {
    auto ini = rt::makeIniFileStore(dir.string());
    ini->open("EX1.ini");
    writeAll(*ini, 0);
    ini->close();
  }
  const auto& keys = shape().keys;
  for (auto _ : state) {
    auto ini = rt::makeIniFileStore(dir.string());
    ini->open("EX1.ini");
    double sum = 0;
    for (int i = 0; i < keyCount; ++i) {
      if (i % 10 == 0)
        benchmark::DoNotOptimize(ini->readText("EX1", keys[i], ""));
      else
        sum += ini->readNumber("EX1", keys[i], 0);
    }
    benchmark::DoNotOptimize(sum);
    state.PauseTiming();  // closing writes the file again: measured above
    ini->close();
    state.ResumeTiming();
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_IniLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
