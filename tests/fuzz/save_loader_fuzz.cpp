// Arbitrary bytes as the save file "EX1.ini": the game loads them into a fresh state
// holder, plays a few seconds from them and saves; what it wrote then loads again without
// being taken for a damaged file. Built with libFuzzer and the sanitizers (scripts/fuzz).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "harness/game_harness.h"
#include "state/controller.h"
#include "state/state_test_support.h"

namespace fs = std::filesystem;

namespace {

// In memory where the system offers it: every save flushes its file to the disk. Never
// destroyed, so that the exit handler that removes it still has its name.
const fs::path& folder() {
  static const fs::path* dir = [] {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    auto* p = new fs::path(base / ("hotel_save_fuzz_" + std::to_string(getpid())));
    fs::remove_all(*p);
    fs::create_directories(*p);
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(folder(), ignored);
    });
    return p;
  }();
  return *dir;
}

void clearFolder() {
  for (const auto& e : fs::directory_iterator(folder())) fs::remove_all(e.path());
}

GameHarness::Options offlineIn(const fs::path& dir) { return {rt::osAndroid, false, dir.string()}; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  clearFolder();
  std::ofstream(folder() / "EX1.ini", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), long(size));
  {
    GameHarness g(offlineIn(folder()));
    g.bootToPlay();
    g.step(90);
    if (!Co().Saving()) std::abort();
  }
  fs::remove(folder() / "EX1.ini.damaged");
  {
    GameHarness g(offlineIn(folder()));  // not booted: its world and platform for a bare holder
    Controller back;
    setAllDefaults(back);
    back.Loading();
    if (fs::exists(folder() / "EX1.ini.damaged")) std::abort();  // the game wrote a file it cannot read
  }
  return 0;
}
