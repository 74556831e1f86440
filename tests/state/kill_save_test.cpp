// A process killed at any moment while saving leaves a save file that parses and holds
// every key: the store replaces the file only once the new one is complete.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "bare_world.h"
#include "state/controller.h"
#include "state_test_support.h"

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

[[noreturn]] void saveForever(const std::string& dir) {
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

TEST(KillWhileSaving, FileAlwaysParsesWithEveryKey) {
  BareWorld bare("hotel_kill_save");
  Controller& first = *bare.world.create<Controller>(0, 0, -500);
  ASSERT_TRUE(first.scr_boostingBoothSave());
  std::set<std::string> keys;
  for (auto& [k, v] : fileEntries(readFile(bare.savePath()))) keys.insert(k);
  ASSERT_GT(keys.size(), 1250u);

  std::mt19937 rng(7);
  for (int round = 0; round < 25; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) saveForever(bare.dir);
    usleep(2000 + rng() % 30000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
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

}  // namespace
