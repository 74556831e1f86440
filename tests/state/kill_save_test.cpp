// A process killed at any moment while saving leaves a save file that parses and holds
// every key: the store replaces the file only once the new one is complete, and a second
// game on the same folder never starts to write beside it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "bare_world.h"
#include "host/data_folder.h"
#include "state/controller.h"
#include "state_test_support.h"

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

constexpr int refused = 3;

// A game on the folder: it claims the folder as the host does, says so through ready, and
// saves until it is killed; a game refused the folder leaves at once.
[[noreturn]] void saveForever(const std::string& dir, int ready) {
  std::string error;
  const auto claim = host::claimDataFolder(dir, error);
  const char said = claim ? 'y' : 'n';
  if (write(ready, &said, 1) != 1 || !claim) _exit(refused);
  rt::Platform p = rt::makeFakePlatform(dir, 1.8e9);
  rt::NullCanvas canvas;
  rt::World w(p, canvas);
  Controller h;
  setAllDefaults(h);
  for (int i = 0; i < 1000000; ++i) {
    h.Money += 1;
    h.myName = std::string(static_cast<size_t>(i % 97), 'n');
    h.BoostSecs[3] = i;
    h.Saving();
    h.scr_boostingBoothSave();
  }
  _exit(0);
}

struct Game {
  pid_t pid = -1;
  int ready[2] = {-1, -1};
  explicit Game(const std::string& dir) {
    if (pipe(ready) != 0) return;
    pid = fork();
    if (pid == 0) saveForever(dir, ready[1]);
  }
  ~Game() {
    close(ready[0]);
    close(ready[1]);
  }
  bool claimed() {
    char said = 0;
    return read(ready[0], &said, 1) == 1 && said == 'y';
  }
  // The exit status once it ended, or -1 when it still runs after a second.
  int endedWith() {
    for (int i = 0; i < 100; ++i) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
      usleep(10000);
    }
    return -1;
  }
};

// One game, or two started on the same folder, of which the second must refuse: two
// games saving into one folder would tear each other's files.
class KillWhileSaving : public ::testing::TestWithParam<int> {};

TEST_P(KillWhileSaving, FileAlwaysParsesWithEveryKey) {
  BareWorld bare("hotel_kill_save");
  Controller& first = *bare.world.create<Controller>(0, 0, -500);
  ASSERT_TRUE(first.scr_boostingBoothSave());
  std::set<std::string> keys;
  for (auto& [k, v] : fileEntries(bare.saveFileText())) keys.insert(k);
  ASSERT_GT(keys.size(), 1250u);

  std::mt19937 rng(7);
  for (int round = 0; round < 25; ++round) {
    Game game(bare.dir);
    ASSERT_GE(game.pid, 0);
    ASSERT_TRUE(game.claimed()) << "round " << round;
    if (GetParam() == 2) {
      Game second(bare.dir);
      ASSERT_GE(second.pid, 0);
      EXPECT_FALSE(second.claimed());
      const int code = second.endedWith();
      if (code < 0) {
        kill(second.pid, SIGKILL);
        waitpid(second.pid, nullptr, 0);
      }
      ASSERT_EQ(code, refused) << "round " << round;
    }
    usleep(2000 + rng() % 30000);
    kill(game.pid, SIGKILL);
    int status = 0;
    waitpid(game.pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    std::set<std::string> now;
    for (auto& [k, v] : fileEntries(readFile(bare.savePath()))) now.insert(k);
    ASSERT_EQ(now, keys) << "round " << round;
    EXPECT_FALSE(std::filesystem::exists(bare.savePath() + ".damaged"));

    Controller back;
    setAllDefaults(back);
    back.Loading();
    EXPECT_TRUE(back.myName == "Guest12538" || back.myName.find_first_not_of('n') == std::string::npos)
        << back.myName;
  }
}

INSTANTIATE_TEST_SUITE_P(Games, KillWhileSaving, ::testing::Values(1, 2), [](const auto& info) {
  return info.param == 1 ? std::string("OneGame") : std::string("ASecondGameOnTheFolder");
});

}  // namespace
